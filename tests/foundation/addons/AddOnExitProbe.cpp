// Builds one add-on data store and ends: the data add-ons registered in the machine-wide
// registry are loaded on the way and must be closed and unloaded when the program exits.
#include <cstdio>

#include "Additionaldatastore.h"

int main() {
  {
    TAdditionalDataStore store;
    std::printf("%zu\n", store.Items.size());
  }
  return 0;
}
