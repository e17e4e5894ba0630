// Underlay file import: the drawing chosen for a new underlay, measured and its paper size recorded; a PDF's first
// page rendered to a JPEG picture beside it.
#pragma once

#include <memory>
#include <string>

#include "platform/pdf/pdfpages.h"
#include "platform/scene/nodes.h"

namespace qv {

// The user's messages of the import.
inline const std::string MeldingPdfNietGeopend = "The PDF could not be opened.";
inline const std::string MeldingPdfSchaal = "Pas op: Schaalinformatie in pdf is niet nauwkeurig te bepalen.\r"
                                            "Check de schaal (in x én y-richting) in het model na afronden pdf-import!";

// Asks for the drawing of the underlay being placed (entry `actievefiguur` of `figuren`) and fills its picture
// name, picture size and IsPDF, `pdfdiagonaal` (the paper's diagonal in metres) and `DPIlabel`. A PDF's first page
// is rendered at `dpi` (less for large sheets) to a JPEG beside it. False, with figuren, pdfdiagonaal and the label
// as they were, when nothing usable was chosen.
bool OnderleggerImporteren(int dpi);

// The picture the last successful import decoded for the underlay's plane, handed over once (empty afterwards). A
// picture beyond the image allocation limit is decoded smaller; `DPIlabel` then says the resolution shown.
std::shared_ptr<const scene::Image> NeemOnderleggerTextuur();

// Renders page 1 of the open document at `resolutie` dpi to the JPEG file `jpeg`: one RGB buffer, written from its
// rows. False with `waarom` (the user's message) when the page cannot be rendered or the file cannot be written.
bool OnderleggerPaginaNaarJpeg(const pdf::PdfPages& doc, int resolutie, const std::string& jpeg, std::string& waarom);

// The name is a PDF's: its extension is ".pdf" in any case.
bool IsPdfNaam(const std::string& naam);
// The JPEG picture beside a PDF: the text before the last "." of the file name with ".jpg".
std::string OnderleggerJpegNaam(const std::string& pdfNaam);
// The resolution a page of widthMm x heightMm is rendered at: `dpi`, or less for a sheet whose area in square inches
// times dpi exceeds 250,000.
int OnderleggerResolutie(double widthMm, double heightMm, int dpi);

} // namespace qv
