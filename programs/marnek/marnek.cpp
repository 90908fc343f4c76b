// marnek - the slab results step: after the solver, the results of the
// job's mesh slabs from the slab model's patches (losapost.h).
#include "losapost.h"

int main(int argc, char **argv) { return lpos_principal(argc, argv); }
