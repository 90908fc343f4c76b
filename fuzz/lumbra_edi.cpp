// lumbra_edi.cpp - fuzz target of the drawing, piece and table row readers
// of the composition file (dibujos_lee and polidibu_lee in both versions,
// dibufil2_lee) and of its head (lumbraedi_lee_cabecera): a damaged record is a read error with the record left as
// it was, and what is read writes and reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fz_flujo.h"
#include "comptxt.h"
#include "dibufil2.h"
#include "dibujos.h"
#include "lumbraedi.h"
#include "polidibu.h"

namespace {

template <typename T> std::string graba(const T *r, void (*grabador)(const T *, FILE *))
{
    return fz_escrito([&](FILE *f) {
        grabador(r, f);
        return true;
    });
}

// Reads the text with lector into a fresh record; the record or NULL.
template <typename T, typename L>
T *lee(const std::string &texto, T *(*crea)(void), void (*destruye)(T **), L lector)
{
    FILE *f = fz_flujo(texto);
    if (f == NULL) return NULL;
    ctxt_t t;
    T *r = crea();
    if (!ctxt_abre(&t, f, "LUMBRA.EDI") || !lector(r, &t)) destruye(&r);
    ctxt_cierra(&t);
    fclose(f);
    return r;
}

// Read, and when that works write, read back (with relector: the writer
// writes the current version) and write the same text.
template <typename T, typename L, typename R>
void prueba(const std::string &texto, T *(*crea)(void), void (*destruye)(T **),
            void (*grabador)(const T *, FILE *), L lector, R relector)
{
    T *r = lee(texto, crea, destruye, lector);
    if (r == NULL) return;
    const std::string escrito = graba(r, grabador);
    destruye(&r);
    T *otra = lee(escrito, crea, destruye, relector);
    if (otra == NULL || graba(otra, grabador) != escrito) abort();
    destruye(&otra);
}

lumbraedi_cabecera_t *cabecera_crea(void) { return new lumbraedi_cabecera_t{}; }
void cabecera_destruye(lumbraedi_cabecera_t **c)
{
    delete *c;
    *c = NULL;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const std::string texto((const char *)datos, tam);
    prueba(texto, dibufil2_crea, dibufil2_destruye, dibufil2_graba, dibufil2_lee, dibufil2_lee);
    auto actual = [](polidibu_t *p, ctxt_t *t) { return polidibu_lee(p, t, 1); };
    for (uint16_t version : {0, 1})
        prueba(texto, polidibu_crea, polidibu_destruye, polidibu_graba,
               [version](polidibu_t *p, ctxt_t *t) { return polidibu_lee(p, t, version); }, actual);
    auto dibujo_actual = [](dibujos_t *d, ctxt_t *t) { return dibujos_lee(d, t, 1); };
    auto graba_dibujo = [](const dibujos_t *d, FILE *f) { (void)dibujos_graba(d, f); };
    for (uint16_t version : {0, 1})
        prueba<dibujos_t>(texto, dibujos_crea, dibujos_destruye, graba_dibujo,
                          [version](dibujos_t *d, ctxt_t *t) { return dibujos_lee(d, t, version); }, dibujo_actual);
    prueba(texto, cabecera_crea, cabecera_destruye, lumbraedi_graba_cabecera, lumbraedi_lee_cabecera,
           lumbraedi_lee_cabecera);
    return 0;
}
