// Prints the slab model's working mesh as text: the nodes with their loads, grouped by slab, and
// the alignments element by element. Each of the two public routines opens its own listing, leaves
// at once when the output level gives no file, and otherwise passes the same FILE through the
// local printers before closing it. The nodes and their counts come from the model's s_ globals,
// so the mesh has to be in place before a call. The printers only read it.
#define MODULO_FUENTE "lcvuelca (DORVALE)"

#include "lcvuelca.h"

#include <cstdio>
#include <string>

#include "lcarea.h"
#include "lcnudos.h"
#include "lcrechazo.h"
#include "losanud.h"
#include "velkdir.h"
#include "velkio.h"

// lc_rechaza does not return, so no path reaches the end of the function without a letter.
char lc_letra_sn(int valor)
{
    if (valor == 1) return 'S';
    if (valor == 0) return 'N';
    lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas: valor %d de una marca S/N", valor);
}

// The job's folder takes the last component of ruta up to its first point: "C:\obras\casa.v2.dat"
// gives casa, and the listing goes to \cad\debug\casa. A caller must test for NULL before
// printing.
FILE *lc_abre_listado_depuracion(const char *ruta, const char *nombre, int32_t nivelSalida)
{
    if (nivelSalida < 1) return NULL;
    // A std::string may not be built from a null pointer, hence the test.
    std::string obra(ruta != NULL ? ruta : "");
    // The directories are removed before the point is looked for: in "v1.2\casa.dat" the first
    // point belongs to the folder, and cutting there would leave "v1" instead of "casa".
    const size_t barra = obra.find_last_of("\\/");
    if (barra != std::string::npos) obra.erase(0, barra + 1);
    const size_t punto = obra.find('.');
    if (punto != std::string::npos) obra.erase(punto);
    vdir_crea_directorios("\\cad\\debug");
    const std::string carpeta = "\\cad\\debug\\" + obra;
    vdir_crea_directorios(carpeta.c_str());
    return lc_fopen((carpeta + "\\" + nombre).c_str(), "wt", MODULO_FUENTE, __LINE__);
}

namespace {

// The bound keeps the index inside the literal: 2 gives 'C', while 4 gives '?' instead of a read
// past the end.
char letra_icf(uint8_t v) { return v <= 3 ? " ICF"[v] : '?'; }

// The node lines of [desde, hasta) of the current set; ancho the plan
// coordinates' format.
void nudos(FILE *f, uint32_t desde, uint32_t hasta, const char *formato)
{
    // One buffer serves the whole range; each lc_lee_nudo overwrites the node before it.
    lc_nudo_t *n = lc_crea_buffer_nudo();
    for (uint32_t i = desde; i < hasta; i++) {
        lc_lee_nudo(i, n);
        fprintf(f, "%4u(%4u,%4d): ", (unsigned)(i + 1), (unsigned)n->numeroGrado, (int)n->nudoGeneral);
        // formato is itself the format string, so it must take exactly two doubles, x and y.
        fprintf(f, formato, n->x, n->y);
        fprintf(f, " {%+6.3f, %+6.3f} [ ", n->dx, n->dy);
        for (uint16_t h = 0; h < s_numHipotesisFrontEstaticas; h++) fprintf(f, " %f", n->carga[h]);
        fprintf(f, " ]\n");
    }
    lc_libera_buffer_nudo(n);
}

// The counts are cumulative: entry k + 1 is the end of slab k. The total of set 0 is therefore at
// s_numDeLosas + 1, past the limit nodes and all the slabs, while set 1 is a single block ending
// at entry 1. An s_GoC of 2 or more is read as set 0.
uint32_t num_nudos(void)
{
    const uint16_t c = s_GoC < 2 ? s_GoC : 0;
    if (s_numNudosCont[c] == NULL) return 0;
    return c == 0 ? s_numNudosCont[0][s_numDeLosas + 1] : s_numNudosCont[1][1];
}

void alineaciones(FILE *f, char HoV, uint16_t num, const lc_alineacion_t *alins)
{
    fprintf(f, "Alineaciones %s: %u\n", HoV == 'H' ? "Horz." : "Vert.", (unsigned)num);
    for (uint16_t a = 0; a < num; a++) {
        fprintf(f, "\tAlin%c %u: elementos=%u\n", HoV, (unsigned)(a + 1), (unsigned)alins[a].numElems);
        for (uint16_t e = 0; e < alins[a].numElems; e++)
            fprintf(f, "\t\tElem %u: %u %c\n", (unsigned)(e + 1), (unsigned)(alins[a].pElemAlin[e].indNudo + 1),
                    letra_icf(alins[a].pElemAlin[e].IniContFin));
    }
}

void alineaciones_var(FILE *f, char HoV, uint16_t num, const lc_alin_var_t *alins)
{
    fprintf(f, "Alineaciones %s: %u\n", HoV == 'H' ? "Horz." : "Vert.", (unsigned)num);
    for (uint16_t a = 0; a < num; a++) {
        fprintf(f, "\tAlin%c %u: elementos=%u\n", HoV, (unsigned)(a + 1), (unsigned)alins[a].numElems);
        for (uint16_t i = 0; i < alins[a].numElems; i++) {
            const lc_elem_alin_var_t &e = alins[a].pElemAlinVar[i];
            fprintf(f, "\t\tElem %4u: ", (unsigned)(i + 1));
            // Index 0 marks an empty slot, so it is tested before 1 is added for display. The
            // grouping flag is looked at only in an occupied slot, because lc_letra_sn ends the
            // run on a value other than 0 or 1.
            if (e.indNudoIzq != 0)
                fprintf(f, "%3u %c %c | ", (unsigned)(e.indNudoIzq + 1), letra_icf(e.IniContFinIzq),
                        lc_letra_sn(e.agrupadoIzq));
            else
                fprintf(f, "        | ");
            if (e.indNudo != 0) fprintf(f, "%3u %c   | ", (unsigned)(e.indNudo + 1), letra_icf(e.IniContFin));
            else fprintf(f, "        |");
            if (e.indNudoDer != 0)
                fprintf(f, "%3u %c %c", (unsigned)(e.indNudoDer + 1), letra_icf(e.IniContFinDer),
                        lc_letra_sn(e.agrupadoDer));
            else
                fprintf(f, "       ");
            fprintf(f, "\n");
        }
    }
}

}   // namespace

void lc_vuelca_nudos_alineaciones(const char *ruta, const char *nombre, int32_t nivelSalida)
{
    FILE *f = lc_abre_listado_depuracion(ruta, nombre, nivelSalida);
    if (f == NULL) return;
    const uint16_t c = s_GoC < 2 ? s_GoC : 0;
    fprintf(f, "Area real:     %f\n", s_areaReal);
    fprintf(f, "Area estimada: %f\n\n", s_areaEstimada);
    fprintf(f, "Num. nudos: %u\n", (unsigned)num_nudos());
    const uint16_t losas = c == 0 ? s_numDeLosas : 0;
    // Set 1 has no slabs of its own, so it makes one pass, under "LOSA 0".
    for (uint16_t i = 0; i <= losas && s_numNudosCont[c] != NULL; i++) {
        fprintf(f, "LOSA %d\n", (int)i);
        // With counts of 4 and 10 at entries 1 and 2, slab 0 covers indices 0 to 3 and slab 1
        // covers 4 to 9, printed as nodes 5 to 10.
        const uint32_t desde = i == 0 ? 0 : s_numNudosCont[c][i], hasta = s_numNudosCont[c][i + 1];
        nudos(f, desde, hasta, "(%11.6f, %11.6f)");
    }
    fprintf(f, "\n");
    alineaciones(f, 'H', s_numAlinsHorz[c], s_pAlinHorz[c]);
    fprintf(f, "\n");
    alineaciones(f, 'V', s_numAlinsVert[c], s_pAlinVert[c]);
    lc_fclose(f);
}

void lc_vuelca_alineaciones_var(const char *ruta, const char *nombre, uint16_t numH, uint16_t numV,
                                const lc_alin_var_t *alinsH, const lc_alin_var_t *alinsV, int32_t nivelSalida)
{
    FILE *f = lc_abre_listado_depuracion(ruta, nombre, nivelSalida);
    if (f == NULL) return;
    fprintf(f, "Num. nudos: %u\n", (unsigned)num_nudos());
    fprintf(f, "LOSA %d\n", (int)s_numLosa);
    // The nodes always come from set 0 here, whatever s_GoC says, and only those of slab s_numLosa
    // are listed; the total above them follows s_GoC.
    if (s_numNudosCont[0] != NULL) {
        const uint32_t desde = s_numLosa == 0 ? 0 : s_numNudosCont[0][s_numLosa], hasta = s_numNudosCont[0][s_numLosa + 1];
        nudos(f, desde, hasta, "(%8.3f, %8.3f)");
    }
    fprintf(f, "\n");
    alineaciones_var(f, 'H', numH, alinsH);
    fprintf(f, "\n");
    alineaciones_var(f, 'V', numV, alinsV);
    fprintf(f, "\n");
    lc_fclose(f);
}
