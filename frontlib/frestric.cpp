// frestric.cpp - lenient and strict answers to a failed check (see frestric.h).
#define MODULO_FUENTE "frestric (FRONTLIB)"

#include "frestric.h"

#include "buffers.h"
#include "elemaser.h"
#include "veassert.h"

static BOOL s_estricto = FALSO;
static int64_t s_elemento = -1;

// The element kernels report through fr_aserto too, so that strict mode
// also ends on their checks, naming the element.
void fr_pon_modo_estricto(BOOL estricto)
{
    s_estricto = estricto ? CIERTO : FALSO;
    elem_registra_informe(fr_aserto);
    // a record cut short: in strict mode the end naming the element
    buf_registra_informe(s_estricto ? fr_error_interno : NULL);
}
BOOL fr_modo_estricto(void) { return s_estricto; }
void fr_pon_elemento_actual(int64_t ielem) { s_elemento = ielem < 0 ? -1 : ielem; }
int64_t fr_elemento_actual(void) { return s_elemento; }

// Strict mode: the check goes to the log as every failed check does, and
// the step ends with a message that names the element.
[[noreturn]] static void termina(const char *que, const char *modulo, int linea)
{
    error_graba_log(que, modulo, linea);
    if (s_elemento >= 0)
        aviso_interno_y_salir(4, "Fallo de comprobaci\xA2n \"%s\" (%s, l\xA1nea %d) en el elemento %lld",
                              FALSO, que, modulo, linea, (long long)s_elemento);
    aviso_interno_y_salir(4, "Fallo de comprobaci\xA2n \"%s\" (%s, l\xA1nea %d)", FALSO, que, modulo, linea);
}

int fr_aserto(const char *expresion, const char *modulo, int linea)
{
    if (s_estricto) termina(expresion, modulo, linea);
    return error_aserto(expresion, modulo, linea);
}

int fr_error_interno(const char *mensaje, const char *modulo, int linea)
{
    if (s_estricto) termina(mensaje, modulo, linea);
    return error_interno_msg("", modulo, linea, mensaje, FALSO);
}
