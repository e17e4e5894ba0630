// Facade editor operations that change the number of facades: splitting across or along the height, merging,
// inserting a facade between two and cutting a loggia into one.
#pragma once

#include <functional>
#include <string>

#include "input/gevelops.h"

namespace qv {

// The next free derived name of naam: naam up to and including its last "_" (or naam + "_" when it holds none),
// followed by the first number from teller on for which bestaat is false; teller is left at that number.
std::string VolgendeAfgeleideNaam(const std::string& naam, int& teller,
                                  const std::function<bool(const std::string&)>& bestaat);

// Ring edits on a compartment's facade list, on the first whole-word occurrence of naam; the result ends with a
// blank. False (uit untouched) when the ring does not hold naam.
bool RingInvoegenNa(const std::string& ring, const std::string& naam, const std::string& nieuw, std::string& uit);
bool RingInvoegenVoor(const std::string& ring, const std::string& naam, const std::string& nieuw, std::string& uit);
bool RingVervangen(const std::string& ring, const std::string& naam, const std::string& nieuw, std::string& uit);
bool RingVerwijderen(const std::string& ring, const std::string& naam, std::string& uit);

bool SplitsenHorizontaal(GevelKlik& klik);
bool SplitsenVerticaal(GevelKlik& klik);
bool SamenvoegenHorizontaal(GevelKlik& klik);
bool SamenvoegenVerticaal(GevelKlik& klik);
bool TussenplaatsenExtraGevel(GevelKlik& klik);
bool LoggiaToevoegen(GevelKlik& klik);

} // namespace qv
