// armrech.cpp - the run's refusal.
#include "armrech.h"

#include <cstdarg>
#include <cstdio>

// Holds the run's single refusal, code and text together, from the first vs_rechaza until
// vs_limpia_rechazo empties both.
static char s_motivo[1024] = "";
static int s_codigo = VS_BIEN;

int vs_rechaza(int codigo, const char *formato, ...)
{
    // A later caller still gets its own code back, though nothing is recorded.
    if (s_codigo != VS_BIEN) return codigo;
    va_list ap;
    va_start(ap, formato);
    vsnprintf(s_motivo, sizeof s_motivo, formato, ap);
    va_end(ap);
    s_codigo = codigo;
    return codigo;
}

const char *vs_motivo(void) { return s_motivo; }
int vs_codigo(void) { return s_codigo; }

void vs_limpia_rechazo(void)
{
    s_motivo[0] = '\0';
    s_codigo = VS_BIEN;
}
