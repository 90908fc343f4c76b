// perifericos.cpp - fuzz target of the output devices file (perifwin.cfg,
// velkperi.h): any bytes read to a list of devices or a refusal.  A list
// read keeps at most eight devices, each of a known kind with its names
// within their fields; it is written back, read again and written again:
// both texts must be the same bytes.
#include <cstdint>
#include <cstring>
#include <string>

#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "tipopl.h"
#include "velkperi.h"
#include "velkspy.h"

static std::string texto(const lista_perifericos_t *l, uint16_t m)
{
    char *t = perif_texto_perifericos(l, m);
    std::string s(t);
    mem_free(t);
    return s;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    lista_perifericos_t l = {};
    uint16_t m = 0;
    BOOL ok = FALSO;
    tpl_error_t e = {};
    if (!fz_lee([&] {
            ok = perif_lee_perifericos_texto(reinterpret_cast<const char *>(datos), tam, "perifwin.cfg", 5, &l, &m, &e);
        }))
        return 0;   // the "#801#" warning of a bad flag word, which the test run ends on
    if (!ok) {
        fz_exige(l.numero == 0 && l.lista == NULL, "perifwin.cfg", "a refused file leaves devices behind");
        fz_exige(e.linea >= 1 && e.motivo[0] != '\0', "perifwin.cfg", "a refusal without its line or reason");
        return 0;
    }
    fz_exige(l.numero <= PERIF_MAX_PERIFERICOS && (l.numero == 0) == (l.lista == NULL), "perifwin.cfg",
             "a device count out of range");
    for (uint16_t i = 0; i < l.numero; i++) {
        const periferico_t *p = &l.lista[i];
        fz_exige(p->tipo == PT_DXF || p->tipo == PT_IMPR_WIN, "perifwin.cfg", "a device of no known kind");
        fz_exige(p->formato < 5 && strlen(p->nombre) <= 30, "perifwin.cfg", "a format or name beyond its range");
        if (p->tipo == PT_IMPR_WIN)
            fz_exige(p->impwin.indice_peri == i && p->impwin.hDevMode == NULL, "perifwin.cfg",
                     "a printer not at its file's place");
    }
    const std::string primera = texto(&l, m);
    perif_libera_perifericos(&l);
    fz_exige(fz_lee([&] {
                 ok = perif_lee_perifericos_texto(primera.data(), primera.size(), "perifwin.cfg", 5, &l, &m, &e);
             }) && ok,
             "perifwin.cfg", "the devices written are refused");
    const std::string segunda = texto(&l, m);
    perif_libera_perifericos(&l);
    fz_exige(segunda == primera, "perifwin.cfg", "the devices read back write other bytes");
    return 0;
}
