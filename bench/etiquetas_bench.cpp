// The beam label codes file of 2,000 beam lines of five spans each, every
// span with bars of every kind, written to a buffered file on disk.  Aim:
// under 200 ms for the whole file.
#include <cstdio>
#include <cstring>
#include <string>

#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "etiqvig.h"

namespace {

constexpr int PORTICOS = 2000, TRAMOS = 5;

// The span that every call of etiqueta_tramo copies; llena_tramo must fill it before the
// measurement.
etiq_etv_t s_tramo;

// The low four bits add 2 mm a step to 6 mm and the high four add 10 mm a step: 0x12 gives 6 + 4 +
// 10 = 20 mm.
int16_t diametro_mm(uint8_t c) { return (int16_t)(6 + 2 * (c & 0x0F) + 10 * (c >> 4)); }
BOOL abre(const char *) { return CIERTO; }
void cierra(void) {}
// Stands for the beam line, the options and the bars alike: the services below give out its
// address as a non-null handle, and libera has nothing to free.
int s_portico;
void *lee_portico(int16_t, uint16_t) { return &s_portico; }
int16_t num_vigas(const void *) { return TRAMOS; }
void libera(void *) {}
void *opciones(void) { return &s_portico; }
void *barras(void *, const void *) { return &s_portico; }
BOOL etiqueta_tramo(void *, void *, void *, int16_t i, const void *, obra_t *, etiq_etv_t *etv)
{
    char nombre[16];
    // The caller's name is set aside because the copy of s_tramo replaces the whole record, and
    // the name in s_tramo is left as zeros.
    memcpy(nombre, etv->nombre, sizeof nombre);
    *etv = s_tramo;
    memcpy(etv->nombre, nombre, sizeof nombre);
    etv->luz = (int16_t)(450 + 10 * i);
    return CIERTO;
}

// A span between two 30 cm columns with top, bottom, assembly, skin bars,
// lattice pieces and three stirrup zones.
void llena_tramo(void)
{
    etiq_etv_t &e = s_tramo;
    memset(&e, 0, sizeof e);
    snprintf(e.refOrg, sizeof e.refOrg, "P12");
    snprintf(e.refExt, sizeof e.refExt, "P13");
    e.ancho1 = e.ancho2 = 30, e.canto1 = e.canto2 = 60;
    for (int k = 0; k < 4; k++)
        for (int j = 0; j < 3; j++) e.negativos[k][j] = etiq_juego_t{2, 0x12, 180};
    e.numMontaje = 2, e.diamMontaje = 0x11, e.longMontaje = 300;
    for (int j = 0; j < 3; j++) e.positivos[j] = etiq_juego_t{3, 0x13, 500};
    e.celosias[0] = etiq_celosia_t{2, 120};
    for (int z = 0; z < 3; z++) e.estribos[z] = etiq_estribos_t{1, 1, 2, 0, 0x10, 15, 120};
    e.tipoOrg = e.tipoExt = ETIQ_NUDO_BROCHAL;
    e.anchoOrg = e.anchoExt = 30;
    e.tipo = 6, e.numPiel = 2, e.diamPiel = 0x10;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    llena_tramo();
    etiq_servicios_t s{};
    s.vig_abre_fichero_porticos = abre;
    s.vig_cierra_fichero_porticos = cierra;
    s.vig_lee_portico = lee_portico;
    s.num_vigas = num_vigas;
    s.vig_libera_portico = libera;
    s.vig_lee_opciones = opciones;
    s.vig_libera_opciones = libera;
    s.vigl_barras_montaje = barras;
    s.vigl_barras_positivas = barras;
    s.vigl_libera_barras = libera;
    s.vigl_etiqueta_tramo = etiqueta_tramo;
    s.ilj_diametro_mm = diametro_mm;
    etiq_registra_servicios(&s);

    const std::string ruta = unidad.en("ETIQUETAS.TXT").string();
    long bytes = 0;
    bool escrito = true;
    // Static, so that 64 KB stay off the stack and the buffer outlives every stream that uses it.
    static char bufer[1 << 16];
    const banco_tiempos_t t = banco_mide(5, [&] {
        FILE *f = fopen(ruta.c_str(), "wb");
        if (f == nullptr) {
            escrito = false;
            return;
        }
        // Must come before the first write to the stream.
        setvbuf(f, bufer, _IOFBF, sizeof bufer);
        etiq_etv_t etv{};
        snprintf(etv.nombre, sizeof etv.nombre, "PLANTA 1");
        // Stops at the first beam line that fails. escrito is shared by the five runs, so after a
        // failure the later ones write no beam line either.
        for (int p = 1; p <= PORTICOS && escrito; p++)
            escrito = etiq_escribe_portico((int16_t)p, &etv, 1, 1, 1, FALSO, f, (uint16_t)p, 1) == 1;
        // Taken before closing; ftell also counts what is still in the buffer.
        bytes = ftell(f);
        // fclose stands first so that the file is closed even after a failed write; a failure to
        // flush the last bytes counts too.
        escrito = fclose(f) == 0 && escrito;
    });
    etiq_registra_servicios(nullptr);
    printf("beam label codes: %d beam lines of %d spans, %ld bytes\n", PORTICOS, TRAMOS, bytes);
    printf("  %8.1f ms best, %.1f ms mean (aim < 200 ms)\n", t.mejor, t.suma / 5);
    // The aim decides the exit code as well: a best run of 200 ms or more returns 1.
    return escrito && bytes > 0 && t.mejor < 200 ? 0 : 1;
}
