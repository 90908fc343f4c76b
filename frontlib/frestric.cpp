// frestric.cpp - lenient and strict answers to a failed check (see frestric.h).
#define MODULO_FUENTE "frestric (FRONTLIB)"

#include "frestric.h"

#include "buffers.h"
#include "elemaser.h"
#include "veassert.h"

#include <mutex>
#include <string>

static BOOL s_estricto = FALSO;
// each thread's own: a reader may decode records on several threads
static thread_local int64_t s_elemento = -1;
static thread_local BOOL s_retiene = FALSO;   // this thread keeps its end (fr_retiene_fin)
static thread_local fr_fin_t s_retenido;
static std::mutex s_fin;   // one thread ends the step, with its own message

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

void fr_retiene_fin(BOOL retiene)
{
    s_retiene = retiene ? CIERTO : FALSO;
    s_retenido = fr_fin_t{};
}

BOOL fr_fin_retenido(fr_fin_t *fin)
{
    if (!s_retenido.hay) return FALSO;
    if (fin != NULL) *fin = s_retenido;
    s_retenido = fr_fin_t{};
    return CIERTO;
}

// Strict mode: the check goes to the log as every failed check does, and
// the step ends with a message that names the element.
void fr_termina(const fr_fin_t *f)
{
    const std::lock_guard<std::mutex> uno(s_fin);   // an exit hook may throw: released then
    const char *que = f->que.c_str(), *modulo = f->modulo.c_str();
    error_graba_log(que, modulo, f->linea);
    if (f->elemento >= 0)
        aviso_interno_y_salir(4, "Fallo de comprobaci\xA2n \"%s\" (%s, l\xA1nea %d) en el elemento %lld",
                              FALSO, que, modulo, f->linea, (long long)f->elemento);
    aviso_interno_y_salir(4, "Fallo de comprobaci\xA2n \"%s\" (%s, l\xA1nea %d)", FALSO, que, modulo, f->linea);
}

// The end of a failed check in strict mode, or kept (the first one) while
// this thread keeps its end: the reading then goes on as in lenient mode.
static void termina(const char *que, const char *modulo, int linea)
{
    fr_fin_t f;
    f.hay = CIERTO;
    f.que = que != NULL ? que : "";
    f.modulo = modulo != NULL ? modulo : "";
    f.linea = linea;
    f.elemento = s_elemento;
    if (!s_retiene) fr_termina(&f);
    if (!s_retenido.hay) s_retenido = f;
}

int fr_aserto(const char *expresion, const char *modulo, int linea)
{
    if (s_estricto) {
        termina(expresion, modulo, linea);
        return 0;
    }
    return error_aserto(expresion, modulo, linea);
}

int fr_error_interno(const char *mensaje, const char *modulo, int linea)
{
    if (s_estricto) {
        termina(mensaje, modulo, linea);
        return 0;
    }
    return error_interno_msg("", modulo, linea, mensaje, FALSO);
}
