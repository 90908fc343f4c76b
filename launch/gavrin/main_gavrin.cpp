// main_gavrin.cpp - GAVRIN's entry: the command line split as the suite
// splits it, then the main function.
#include "cwincmd.h"
#include "gavrin.h"

int main(int argc_sistema, char **argv_sistema)
{
    int argc;
    char **argv;
    cmd_inicia_argv(NULL, argc_sistema, argv_sistema, &argc, &argv);
    return gavrin_principal(argc, argv);
}
