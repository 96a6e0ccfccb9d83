// What the actor families keep beyond their code: only the state table's
// rows, which actor code may change while it plays (a state's duration), so
// a reset puts back the rows the program was loaded with.
#include "act2/act2.h"

#include <algorithm>
#include <array>

#include "act2/states.h"

namespace
{

// Copied once the table's constant initialisation is done, before any code
// runs that could change a row.
const auto statetableAtLoad = std::to_array(statetable);

} // namespace

void Act2_ResetState()
{
    std::copy(statetableAtLoad.begin(), statetableAtLoad.end(), statetable);
}
