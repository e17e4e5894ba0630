// Keeps a library target valid while its folders hold no sources yet.
namespace qv_detail {
inline void keep_library_nonempty() {}
} // namespace qv_detail
