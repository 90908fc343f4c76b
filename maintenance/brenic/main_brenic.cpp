// main_brenic.cpp - BRENIC's entry: the command line split as the suite
// splits it (nothing of it is read), then the main function.
#include "brenic.h"
#include "cwincmd.h"

int main(int argc_sistema, char **argv_sistema)
{
    int argc;
    char **argv;
    cmd_inicia_argv(NULL, argc_sistema, argv_sistema, &argc, &argv);
    return brenic_principal(argc, argv);
}
