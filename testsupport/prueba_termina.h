// prueba_termina.h - runs a piece of the slab model that may end the
// program, for the tests of the slab model and of its hand-over: an
// internal error's exit and a refusal (lc_pon_fin_rechazo) throw instead
// of ending, and termina()
// gives the exit code (-1 when the piece returned), the refusal's text in
// razon.  Leaks of the interrupted piece are not reported.
#pragma once

#include "prueba_fugas.h"

#include <string>

#include "lcrechazo.h"
#include "veassert.h"

namespace {

struct Fin {
    int codigo;
};
std::string razon;   // the last refusal's text
[[noreturn]] void fin(int codigo) { throw Fin{codigo}; }
[[noreturn]] void fin_rechazo(int codigo, const char *texto)
{
    razon = texto;
    throw Fin{codigo};
}

// Runs f; the exit code it ended with, or -1 when it returned.
template <typename F> int termina(F &&f)
{
    error_registra_gancho_salida(fin);
    lc_pon_fin_rechazo(fin_rechazo);
    razon.clear();
    int codigo = -1;
    PRUEBA_FUGAS_APAGA();
    try {
        f();
    } catch (const Fin &e) {
        codigo = e.codigo;
        error_desmarca_en_curso();
    }
    PRUEBA_FUGAS_ENCIENDE();
    lc_pon_fin_rechazo(nullptr);
    error_registra_gancho_salida(nullptr);
    return codigo;
}

}   // namespace
