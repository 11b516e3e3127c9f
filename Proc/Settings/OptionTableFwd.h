#pragma once

// What a class header needs to declare its option table: the table itself and its rows belong
// to the class's source (OptionTable.h).

namespace Korvel::Proc
{

// The option table of a class that reads into R and writes back from S (by default the same).
template <class R, class S = R> class OptionTable;

} // namespace Korvel::Proc
