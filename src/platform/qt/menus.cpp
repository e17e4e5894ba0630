// Menu mirroring: MenuItem trees as Qt menus and actions.
#include "platform/qt/menus.h"

#include "platform/qt/keys.h"

namespace qv::qtfe {

// Keeps a Qt menu bar or popup menu in step with a MenuItem tree. Each item reached is observed; a
// change of its children refills the Qt menu that shows them, and other changes refresh its
// action. Clicks travel back through the action to the item's userClick. The maps from items to
// actions and submenus must agree with the tree, because update compares them to decide whether an
// action is still of the right kind.
MenuMirror::MenuMirror(ui::MenuItem& root, QMenuBar* bar, QObject* parent) : QObject(parent), root_(&root), bar_(bar) {
    observe(root);
    rebuild(root);
}

MenuMirror::MenuMirror(ui::MenuItem& root, QMenu* menu, QObject* parent)
    : QObject(parent), root_(&root), rootMenu_(menu) {
    observe(root);
    rebuild(root);
}

MenuMirror::~MenuMirror() {
    // The observers capture this, so they must not outlive the mirror. Destroyed items have
    // already left the map.
    for (auto& [item, id] : observers_)
        item->removeObserver(id);
}

QAction* MenuMirror::actionOf(const ui::MenuItem* item) const {
    const auto it = actions_.find(const_cast<ui::MenuItem*>(item));
    return it == actions_.end() ? nullptr : it->second.data();
}

void MenuMirror::observe(ui::MenuItem& item) {
    // Every refill observes its items again; without this check one change would be reported
    // several times.
    if (observers_.count(&item)) return;
    observers_[&item] =
        item.addObserver([this](ui::Control& c, const ui::Change& ch) { onChange(static_cast<ui::MenuItem&>(c), ch); });
}

void MenuMirror::onChange(ui::MenuItem& item, const ui::Change& c) {
    if (c.prop == ui::Prop::Destroyed) {
        // Only the Control part is left: forget the item without touching it.
        observers_.erase(&item);
        // The action may already have gone with its Qt parent, hence the null check before
        // deleting.
        if (auto a = actions_.find(&item); a != actions_.end()) {
            if (a->second) a->second->deleteLater();
            actions_.erase(a);
        }
        menus_.erase(&item);
        if (&item == root_) root_ = nullptr;
        return;
    }
    if (c.prop == ui::Prop::Children)
        rebuild(item);
    else
        update(item);
}

void MenuMirror::rebuild(ui::MenuItem& parent) {
    QWidget* into = nullptr;
    if (&parent == root_) {
        into = bar_ ? static_cast<QWidget*>(bar_.data()) : rootMenu_.data();
    } else {
        auto m = menus_.find(&parent);
        if (m == menus_.end() || !m->second) {
            // Update sees the mismatch and rebuilds the parent's own parent, which registers a new
            // submenu, so the lookup is repeated.
            update(parent); // a leaf that got its first sub-item: its action becomes a submenu
            m = menus_.find(&parent);
            if (m == menus_.end() || !m->second) return;
        }
        into = m->second;
    }
    if (!into) return;
    clearInto(into);
    fill(parent, into);
}

void MenuMirror::clearInto(QWidget* into) {
    for (QAction* a : into->actions())
        into->removeAction(a);
    auto it = made_.find(into);
    if (it == made_.end()) return;
    for (auto& o : it->second) {
        // The submenu's actions are its Qt children and go with it, so only their record is
        // dropped.
        if (auto* m = qobject_cast<QMenu*>(o.data())) made_.erase(m);
        // Deletion is deferred because the click handler of one of these actions may be what
        // changed the menu.
        if (o) o->deleteLater();
    }
    made_.erase(into);
}

void MenuMirror::fill(ui::MenuItem& parent, QWidget* into) {
    for (int i = 0; i < parent.count(); ++i) {
        ui::MenuItem& item = *parent.item(i);
        observe(item);
        QAction* action = nullptr;
        QObject* made = nullptr;
        if (item.isSeparator()) {
            action = new QAction(into);
            action->setSeparator(true);
        } else if (item.count() > 0) {
            auto* sub = new QMenu(into);
            menus_[&item] = sub;
            action = sub->menuAction();
            made = sub;
            fill(item, sub);
        } else {
            action = new QAction(into);
            // A leftover submenu entry would make update below take this leaf for a menu and
            // rebuild without end.
            menus_.erase(&item);
            ui::MenuItem* target = &item;
            connect(action, &QAction::triggered, this, [this, target] {
                // The address is only looked up, not followed, so a click arriving after the item
                // was destroyed does nothing.
                if (observers_.count(target)) target->userClick();
            });
        }
        into->addAction(action);
        // For a submenu the QMenu is recorded, since it owns its menu action.
        made_[into].push_back(made ? made : action);
        actions_[&item] = action;
        update(item);
    }
}

void MenuMirror::update(ui::MenuItem& item) {
    auto it = actions_.find(&item);
    if (it == actions_.end() || !it->second) return;
    QAction* a = it->second;
    // A leaf that now has sub-items (or the reverse) needs a different kind of action: rebuild its parent.
    const bool isMenu = menus_.count(&item) != 0;
    // When a leaf gains its first child, isMenu is false but count() is 1. The rebuild replaces
    // the action and updates the new one, so the old one is left alone.
    if (!item.isSeparator() && isMenu != (item.count() > 0) && item.parentItem()) {
        rebuild(*item.parentItem());
        return;
    }
    // A separator's caption "-" only marks it; a text on the action would show beside the line.
    QString text = item.isSeparator() ? QString() : QString::fromStdString(item.caption());
    // Qt menus show text after a tab in the shortcut column; no shortcut is registered on the
    // action.
    if (item.shortCut() != 0) text += "\t" + ToKeySequence(item.shortCut()).toString(QKeySequence::NativeText);
    a->setText(text);
    a->setEnabled(item.enabled());
    a->setVisible(item.visible());
    a->setCheckable(item.checked() || item.radioItem());
    // Must follow setCheckable, as Qt ignores a check on an action that is not checkable.
    a->setChecked(item.checked());
}

} // namespace qv::qtfe
