// exporcim.cpp - the export of the column bases for the foundation program
// (exporcim.h).
#define MODULO_FUENTE "exporcim (ANCLAJE)"
#include "exporcim.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "anclaje.h"
#include "array.h"
#include "arrayfich.h"
#include "configpl.h"
#include "datancl.h"
#include "descpiez.h"
#include "piezas.h"
#include "serperf.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

// First value of the .exp stream, ahead of the series and the job data. A change in the order or
// width of what exporcim_exporta and graba_pilar write needs a new number here.
const uint16_t VERSION_EXPORTACION = 1;
const uint16_t TXT_NO_ESCRITO = 140;

// A stream in memory the record writers write into; its bytes once closed.
struct memoria_t {
    char *datos = NULL;
    size_t tam = 0;
    FILE *f = NULL;
    // open_memstream brings datos and tam up to date on a flush or a close, so neither is read
    // while the stream is still being written.
    memoria_t() { f = open_memstream(&datos, &tam); }
    // The stream is closed before the buffer is freed, since closing may still write into it. The
    // buffer belongs to this object, so a memoria_t must not be copied.
    ~memoria_t()
    {
        if (f != NULL) std::fclose(f);
        std::free(datos);
    }
    // Call it before reading datos and tam. It clears f so that the destructor does not close the
    // stream a second time; the bytes stay until the object ends.
    void cierra()
    {
        if (f != NULL) std::fclose(f);
        f = NULL;
    }
};

// The bytes put in the file's place through a temporary beside it; FALSO
// (the file named once in a box) when it could not be written.  A
// temporary left by a failure is written over by the next export.
BOOL sustituye(const std::string &ruta, const char *datos, size_t tam)
{
    // The temporary keeps the folder of the final file, so the rename stays within one file
    // system.
    const std::string temporal = ruta + ".TM$";
    FILE *f = lc_fopen_sin_control(temporal.c_str(), "wb");
    BOOL bien = f != NULL ? CIERTO : FALSO;
    if (f != NULL) {
        if (tam > 0 && std::fwrite(datos, 1, tam, f) != tam) bien = FALSO;
        // fflush hands the buffered bytes to the system and fsync sends them to the disk. Both
        // come before the rename, so the final name is not given to data still waiting to be
        // written.
        if (std::fflush(f) != 0 || fsync(fileno(f)) != 0) bien = FALSO;
        if (std::fclose(f) != 0) bien = FALSO;
    }
    // With an earlier failure the rename is skipped, which is what keeps the old file as it was.
    if (bien && vdir_rename(temporal.c_str(), ruta.c_str()) != 0) bien = FALSO;
    if (!bien) {
        // Without the catalogue message the format is a bare "%s", and the box shows just the
        // path.
        const char *t = msg_texto(ANCLAJE_CATALOGO, TXT_NO_ESCRITO);
        aviso_interno(t != NULL ? t : "%s", FALSO, ruta.c_str());
    }
    return bien;
}

// p->datos is not part of the test because concrete columns have none; graba_pilar asserts it for
// the kinds that write it.
BOOL pilar_completo(const exporcim_pilar_t *p)
{
    return p != NULL && p->pieza != NULL && p->referencia != NULL && p->axiles != NULL && p->momentosX != NULL &&
                   p->momentosY != NULL && p->cortantesX != NULL && p->cortantesY != NULL && p->torsores != NULL
               ? CIERTO
               : FALSO;
}

void graba_pilar(const exporcim_pilar_t *p, array_t *series, FILE *f)
{
    descpiez_graba(p->pieza, series, NULL, f);
    bin_graba_double(p->x, f);
    bin_graba_double(p->y, f);
    bin_graba_double(p->angulo, f);
    bin_graba_cadena(p->referencia, f);
    bin_graba_ushort((uint16_t)p->codigo, f);
    // Nothing in the stream tells how long this part is: a reader learns the kind from the piece
    // record, then expects 6 bytes, 2 bytes or a plate data record.
    switch (descpiez_tipo(p->pieza)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        for (int k = 0; k < 6; k++) bin_graba_byte(p->armPilar[k], f);
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        bin_graba_byte(p->armPilar[6], f);
        bin_graba_byte(p->armPilar[7], f);
        break;
    case DESCPIEZ_METALICA:
    case DESCPIEZ_GENERICA:
        ASERTO_PUNTERO(p->datos);
        datancl_graba(p->datos, f);
        break;
    default: ERROR_INTERNO(); break;
    }
    for (array_t *a : {p->axiles, p->momentosX, p->momentosY, p->cortantesX, p->cortantesY, p->torsores})
        arr_GrabarDouble(a, f);
}

}   // namespace

BOOL exporcim_exporta(const char *nombre, const exporcim_obra_t *obra, array_t *series, const array_t *pilares)
{
    ASERTO(nombre != NULL && obra != NULL && pilares != NULL);
    ASERTO(obra == NULL || (obra->numHipotesis > 0 && obra->tipoHipotesis != NULL && obra->conf_placas != NULL));
    // The asserted conditions are tested again so that a bad call returns before either file is
    // touched. An empty pilares is accepted and gives a column count of 0.
    if (nombre == NULL || obra == NULL || pilares == NULL || obra->numHipotesis == 0 || obra->tipoHipotesis == NULL ||
        obra->conf_placas == NULL)
        return FALSO;
    const std::string exp = std::string(nombre) + ".exp", cim = std::string(nombre) + ".cim";
    const char *comentario = obra->comentario != NULL ? obra->comentario : "";
    BOOL bien = CIERTO;
    if (!vdir_existe_fichero(cim.c_str())) {
        memoria_t m;
        if (m.f == NULL) return FALSO;
        lc_fwrite("CIMEXPO", 1, 7, m.f, MODULO_FUENTE, __LINE__);
        bin_graba_cadena(comentario, m.f);
        m.cierra();
        // A failure here is remembered in bien but does not stop the export file from being
        // written.
        bien = sustituye(cim, m.datos, m.tam);
    }
    memoria_t m;
    if (m.f == NULL) return FALSO;
    bin_graba_ushort(VERSION_EXPORTACION, m.f);
    bin_graba_bool(series != NULL ? CIERTO : FALSO, m.f);
    if (series != NULL) serperf_graba_series(series, m.f);
    bin_graba_cadena(comentario, m.f);
    bin_graba_ushort((uint16_t)obra->norma_hormigon, m.f);
    bin_graba_ushort((uint16_t)obra->norma_acero_conformado, m.f);
    bin_graba_ushort((uint16_t)obra->norma_acero_laminado, m.f);
    bin_graba_ushort(obra->hormigon_cimentacion, m.f);
    bin_graba_ushort(obra->acero_barras_pilares, m.f);
    bin_graba_ushort(obra->numHipotesis, m.f);
    for (uint16_t h = 0; h < obra->numHipotesis; h++) bin_graba_ushort(obra->tipoHipotesis[h], m.f);
    configpl_graba(obra->conf_placas, m.f);
    // The count goes before the columns, so they are counted first. Both loops must use the same
    // test: of 5 columns with one lacking torsores, 4 are announced and 4 written.
    uint32_t n = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(pilares); i++) {
        const exporcim_pilar_t *p = (const exporcim_pilar_t *)arr_GetPuntero(pilares, i);
        ASERTO(pilar_completo(p));
        if (pilar_completo(p)) n++;
    }
    bin_graba_ulong(n, m.f);
    for (uint32_t i = 0; i < arr_GetNumElementos(pilares); i++) {
        const exporcim_pilar_t *p = (const exporcim_pilar_t *)arr_GetPuntero(pilares, i);
        if (pilar_completo(p)) graba_pilar(p, series, m.f);
    }
    m.cierra();
    // sustituye stands first in the condition so that it runs even when the identification file
    // has failed; CIERTO needs both.
    return sustituye(exp, m.datos, m.tam) && bien ? CIERTO : FALSO;
}

void exporcim_libera_pilar(exporcim_pilar_t *p)
{
    if (p == NULL) return;
    if (p->pieza != NULL) {
        // The kind decides whether there are plate data to free and is read from the piece, so the
        // piece is freed after them.
        const int tipo = descpiez_tipo(p->pieza);
        if (tipo == DESCPIEZ_METALICA || tipo == DESCPIEZ_GENERICA) {
            if (p->datos != NULL) datancl_libera(p->datos);
        } else if (tipo != DESCPIEZ_HORMIGON_RECTANGULAR && tipo != DESCPIEZ_HORMIGON_CIRCULAR) {
            ERROR_INTERNO();
        }
        descpiez_libera(p->pieza, NULL);
    }
    if (p->referencia != NULL) cad_libera(p->referencia);
    for (array_t *a : {p->axiles, p->momentosX, p->momentosY, p->cortantesX, p->cortantesY, p->torsores})
        if (a != NULL) arr_Destruir(a);
    mem_free(p);
}

void exporcim_libera_obra(exporcim_obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    ASERTO(obra->comentario != NULL && obra->tipoHipotesis != NULL && obra->conf_placas != NULL);
    if (obra->comentario != NULL) cad_libera(obra->comentario);
    if (obra->tipoHipotesis != NULL) mem_free(obra->tipoHipotesis);
    if (obra->conf_placas != NULL) configpl_libera(obra->conf_placas);
    // The pointers are cleared because the record lives on with the caller, who would otherwise
    // keep addresses already freed.
    obra->comentario = NULL;
    obra->tipoHipotesis = NULL;
    obra->conf_placas = NULL;
}
