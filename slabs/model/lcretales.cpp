// Turns one slab mesh into sub-structures in two sweeps over the same grid of patches. The first
// works on the alignments in memory and leaves its results in two work files plus one mark a
// patch; the second walks the marked patches in the same order and rebuilds each from those files
// alone. The files carry no index, so both sweeps must visit patches identically and read exactly
// what was written. Afterwards come the figures kept once for the whole mesh, then a check that
// the loads were handed over, which relies on marks set while the sweeps ran.
#define MODULO_FUENTE "lcretales (DORVALE)"

#include "lcretales.h"
#include "lcvuelca.h"
#include "lcdxfdep.h"

#include <cstdlib>
#include <vector>

#include "lcbarretal.h"
#include "lcelemretal.h"
#include "lcfijos.h"
#include "lcgeneral.h"
#include "lcrechazo.h"
#include "lcsst.h"
#include "losafic1.h"
#include "losanud.h"
#include "progreso.h"
#include "velkfrnt.h"
#include "velkio.h"

// Doubles as the cancel point: it is called before each step of a patch, and a closed window ends
// the run from here. Without a window it does nothing, so such a run cannot be cancelled this way.
void lc_progreso_retal(progreso_t **progreso, int32_t L, int32_t numRetalX, int32_t M, int32_t numRetalY, int pase)
{
    if (progreso == NULL || *progreso == NULL) return;
    prg_mensaje_temporal(*progreso, "%d de %d, %d de %d   (%d)", (int)(L + 1), (int)numRetalX, (int)(M + 1),
                         (int)numRetalY, pase);
    if (prg_cancelado(progreso)) lc_rechaza_cancelado();
}

void lc_calcula_retales(lc_retales_malla_t *d)
{
    const int32_t RX = s_retalX, RY = s_retalY;
    if (RX < 1 || RY < 1) lc_rechaza(LC_RECHAZO_FICHERO, "Retal de %dx%d celdas", (int)RX, (int)RY);
    const uint16_t m = s_numMallaAbsoluta;
    // The strip beyond the last alignment is a patch too. With 10 vertical alignments and RX = 4,
    // (10 + 4) / 4 = 3 columns, bounded by alignments -1 to 3, 3 to 7 and 7 to 11; with 8 there
    // are still 3, the last starting at alignment 7.
    const int32_t numRetalX = (d->numAlinsVert + RX) / RX, numRetalY = (d->numAlinsHorz + RY) / RY;
    FILE *ini = lc_fopen(d->retalini, "w+b", MODULO_FUENTE, __LINE__);
    lc_cache_nudos(CIERTO);   // the patches use their nodes line by line
    struct Descarta {   // a refusal on the way leaves nothing held
        ~Descarta() { lc_descarta_cache_nudos(); }
    } descarta;
    lc_numera_bordes_retales((uint16_t)numRetalX, (uint16_t)RX, d->numAlinsVert, d->vert, d->numBarrasExternas,
                             d->BarrasExternas, d->pares);
    lc_numera_bordes_retales((uint16_t)numRetalY, (uint16_t)RY, d->numAlinsHorz, d->horz, d->numBarrasExternas,
                             d->BarrasExternas, d->pares);
    // the mesh's added nodes are all numbered now: a storey moves them by their count
    lc_plantas_grupo_t grupo = *d->grupo;
    // The count is read only after both numbering calls above; the copy is changed, not the
    // caller's group.
    grupo.nudosAnyadidosMalla = s_nudosAnyadidosMalla != NULL ? s_nudosAnyadidosMalla[m] : 0;
    // Entry k of s_numNudosCont[0] is the first node of slab k, slabs counting from 1, so entry
    // s_numDeLosas + 1 is one past the mesh's last node.
    const uint32_t base = s_numNudosCont[0][1], fin = s_numNudosCont[0][s_numDeLosas + 1];
    if (fin <= base) lc_rechaza(LC_RECHAZO_FICHERO, "La malla %u no tiene nudos de losa", (unsigned)m + 1);
    char *marcas = (char *)calloc((size_t)numRetalX * (size_t)numRetalY, 1);
    if (marcas == NULL) lc_rechaza(LC_RECHAZO_FICHERO, "Sin memoria para los retales de la malla %u", (unsigned)m + 1);
    lc_crea_nudos_metidos(fin - base);
    FILE *barras = lc_abre_barras();
    // from output level 1 the mesh's bars drawn as they become elements
    // (MALL<mesh>.DXF), any other drawing set aside meanwhile
    const bool dibuja = d->obra != NULL && d->nivelSalida > 0;
    lc_dxf_apartado_t apartado{};
    // The previous drawing is put aside before the new one opens; the end of the method closes and
    // restores in the reverse order.
    if (dibuja) apartado = lc_dxf_aparta(), lc_abre_dxf_depuracion(d->obra, "MALL", (int)m);
    const double anchoH = s_malla.deltaY * s_malla.Det, anchoV = s_malla.deltaX * s_malla.Det;

    // first phase: every patch's nodes and bars
    for (int32_t L = 0; L < numRetalX; L++)
        for (int32_t M = 0; M < numRetalY; M++) {
            lc_nudosretal_t nr{};
            lc_progreso_retal(d->progreso, L, numRetalX, M, numRetalY, 0);
            lc_nudos_barras_retal(d->numAlinsHorz, d->horz, d->numAlinsVert, d->vert, L, M, RX, RY, &nr);
            // Row index runs fastest, as in the loops: with numRetalY = 3, patch (2, 1) has its
            // mark at 1 + 2 * 3 = 7.
            char &marca = marcas[M + (size_t)L * numRetalY];
            if (nr.nudosconex > 0 || nr.nudosvig > 0) {
                lc_progreso_retal(d->progreso, L, numRetalX, M, numRetalY, 1);
                marca = 'S';
                lc_graba_barras_retal(d->numAlinsHorz, d->horz, d->numAlinsVert, d->vert, L, M, RX, RY, anchoH, anchoV,
                                      barras);
                lc_graba_nudosretal(ini, (uint16_t)L, (uint16_t)M, d->numNuevos, &nr);
                lc_libera_nudosretal(&nr);
                const char fin_retal = 'S';
                lc_fwrite(&fin_retal, 1, 1, barras, MODULO_FUENTE, __LINE__);
            } else {
                // Copied out because the tables are released before the count is tested and
                // reported.
                const uint16_t interiores = nr.nudosinter;
                lc_libera_nudosretal(&nr);
                if (interiores != 0) {
                    free(marcas);
                    lc_fclose(barras);
                    lc_fclose(ini);
                    lc_rechaza(LC_RECHAZO_FICHERO,
                               "Malla %u, retal (%d, %d): %u nudos interiores que no llegan a ning\xA3n nudo del edificio",
                               (unsigned)m + 1, (int)L, (int)M, (unsigned)interiores);
                }
                marca = 'N';
            }
        }
    // The second phase no longer needs the alignments. Pointers and counts in d are cleared so
    // that the caller does not use or free them again.
    lc_libera_alineaciones_var(d->numAlinsHorz, d->horz);
    lc_libera_alineaciones_var(d->numAlinsVert, d->vert);
    d->horz = d->vert = NULL;
    d->numAlinsHorz = d->numAlinsVert = 0;
    // Both streams turn from writing to reading here; C requires a repositioning between the two,
    // and the second phase starts from the first record.
    lc_fseek64(barras, 0, SEEK_SET);
    lc_fseek64(ini, 0, SEEK_SET);

    // second phase: the 'S' patches become sub-structures
    const uint16_t plantas = grupo.numPlantas;
    for (int32_t L = 0; L < numRetalX; L++)
        for (int32_t M = 0; M < numRetalY; M++) {
            // An 'N' patch wrote no record and no bars, so passing over it without reading keeps
            // both files in step.
            if (marcas[M + (size_t)L * numRetalY] != 'S') continue;
            lc_progreso_retal(d->progreso, L, numRetalX, M, numRetalY, 2);
            uint16_t rx = 0, ry = 0, nuevos = 0;
            lc_nudosretal_t nr{};
            // The coordinates stored in the record must be those of the patch in hand; a mismatch
            // means the order of the two phases has slipped.
            if (lc_lee_nudosretal(ini, &rx, &ry, &nuevos, &nr) != 1 || rx != L || ry != M) {
                free(marcas);
                lc_rechaza(LC_RECHAZO_FICHERO, "Malla %u: RETALINI.TMP no tiene el registro del retal (%d, %d)",
                           (unsigned)m + 1, (int)L, (int)M);
            }
            if (nr.nudosconex == 0 && nr.nudosvig == 0)
                lc_rechaza(LC_RECHAZO_FICHERO, "Malla %u, retal (%d, %d): sin conexiones", (unsigned)m + 1, (int)L,
                           (int)M);
            lc_conecta_barras_externas(d->numBarrasExternas, d->BarrasExternas, &nr, d->pares, L, M);
            // The first phase also accepts a patch with beam nodes only. Connecting the external
            // bars must by now have given it at least one connected node, or the sub-structure
            // would have nothing to hang from.
            if (nr.nudosconex == 0)
                lc_rechaza(LC_RECHAZO_FICHERO,
                           "Malla %u, retal (%d, %d): sus nudos de viga no llegan a ning\xA3n nudo del edificio",
                           (unsigned)m + 1, (int)L, (int)M);
            lc_copia_barras_externas_sst(d->numBarrasExternas, d->BarrasExternas, &nr, d->barrlosa);
            lc_elementos_barras_retal(s_malla.Ef, &nr, barras, L, M, d->hipotesis);
            lc_graba_nudosretal(d->retal, (uint16_t)L, (uint16_t)M, d->numNuevos, &nr);
            // Interior groups are numbered after the connected nodes and one more node. With 4
            // connected nodes and 2 groups, the groups are nodes 6 and 7, num_nudos is 7, and the
            // sub-structure closes with 21 variables, of which 15 are external. Restraints and
            // uses must be written before lc_fin_subestructura, which stores the fixed count and
            // refuses a patch without a use.
            for (int32_t g = (int32_t)nr.nudosdesconex - 1; g >= 0; g--)
                lc_graba_coaccion_sst((uint32_t)nr.nudosconex + 2 + (uint32_t)g, lc_coaccion_grado((uint16_t)g, &nr));
            const uint32_t num_nudos = (uint32_t)nr.nudosconex + nr.nudosdesconex + 1;
            lc_graba_usos_subestructura(nr.nudosconex, nr.nudosconectados, d->parte, num_nudos, &grupo, d->NumHip,
                                        d->numSubInicial, d->elemento_prv, d->front, d->numElementos, d->maxNevab);
            lc_fin_subestructura(3 * num_nudos, 3 * (uint32_t)nr.nudosconex + 3, plantas, L, M, m,
                                 d->front != NULL && d->front->relaciones != NULL ? 1 : 0);
            lc_libera_nudosretal(&nr);
        }
    lc_fclose(ini);
    lc_cache_nudos(FALSO);

    // the mesh's fixed DOFs on every storey of the group
    const uint32_t anyadidos = s_nudosAnyadidosMalla != NULL ? s_nudosAnyadidosMalla[m] : 0;
    for (uint16_t f = 0; f < plantas; f++) lc_graba_nodfijos(d->nodfijos, f * anyadidos);
    lc_graba_coacc(d->coacc, plantas, d->numGdlFijos);
    // The first storey's nodes are already counted: 3 storeys with 40 added nodes raise the total
    // by 80. The test for zero storeys keeps plantas - 1 from turning into a huge unsigned number.
    s_numNudosAnyadidos += (uint32_t)(plantas > 0 ? plantas - 1 : 0) * anyadidos;
    lc_libera_cond_a_no_cond(d->pares);
    if (dibuja) lc_cierra_dxf_depuracion(), lc_dxf_repone(apartado);
    lc_fclose(barras);
    lc_fin_nudosretal(d->retal, &marcas);

    // every node of a calculated slab gave its load to a bar, no other did,
    // and every loose bar reached its receivers
    const uint32_t calculo = s_numNudosCont[0][d->numCalculo + 1];
    if (FILE *l = d->obra != NULL ? lc_abre_listado_depuracion(d->obra, "metidos.out", d->nivelSalida) : NULL) {
        fprintf(l, "--- NUDOS NO METIDOS ---\n");
        for (uint32_t nudo = base; nudo < fin; nudo++) {
            const bool deCalculo = nudo < calculo;
            const char v = lc_NudosMetidos(nudo);
            if (v != (deCalculo ? 'S' : 'N'))
                fprintf(l, "Nudo %5u : [%c] (%s)\n", (unsigned)nudo, v, deCalculo ? "de calculo" : "no de calculo");
        }
        lc_fclose(l);
    }
    lc_nudo_t *n = lc_crea_buffer_nudo();
    for (uint32_t nudo = base; nudo < fin; nudo++) {
        const char esperado = nudo < calculo ? 'S' : 'N';
        if (lc_NudosMetidos(nudo) == esperado) continue;
        // Finds the slab whose range holds the node. If slabs 1, 2 and 3 start at 0, 50 and 90,
        // node 60 passes the start of slab 2 but not of slab 3, giving 2.
        uint16_t losa = 1;
        while (losa < s_numDeLosas && nudo >= s_numNudosCont[0][losa + 1]) losa++;
        lc_lee_nudo(nudo, n);
        // The position is copied before the buffer that holds it is released, since the message
        // needs it.
        const double x = n->x, y = n->y;
        lc_libera_buffer_nudo(n);
        lc_libera_nudos_metidos();
        lc_rechaza(LC_RECHAZO_FICHERO,
                   "Malla %u: el nudo %lu de la losa %u, en (%.4f, %.4f), %s ('%c')", (unsigned)m + 1,
                   (unsigned long)nudo, (unsigned)losa, x, y,
                   esperado == 'S' ? "no dio su carga a ninguna barra" : "no es de c\xA0lculo y dio su carga", lc_NudosMetidos(nudo));
    }
    lc_libera_buffer_nudo(n);
    // The counts are cumulative, so the difference of two neighbours is this mesh's number of
    // loose bars: 12 and 15 give 3, at entries 0 to 2 of the table.
    const int nsueltas =
        s_numSueltasMalla != NULL && s_tablaBarrasSueltas != NULL ? (int)s_numSueltasMalla[m + 1] - (int)s_numSueltasMalla[m] : 0;
    for (int i = 0; i < nsueltas; i++) {
        const lc_barra_suelta_t &b = s_tablaBarrasSueltas[i];
        // 0xFFFFFFFF in a receiver field means no load is pending at that end; both ends must show
        // it. The message names the first end if it is pending, otherwise the second.
        if (b.nudoReceptor1 != 0xFFFFFFFFu || b.nudoReceptor2 != 0xFFFFFFFFu) {
            lc_libera_nudos_metidos();
            lc_rechaza(LC_RECHAZO_FICHERO,
                       "Malla %u: la barra suelta %lu-%lu no dio su carga a su nudo receptor %lu",
                       (unsigned)m + 1, (unsigned long)b.nudo1, (unsigned long)b.nudo2,
                       (unsigned long)(b.nudoReceptor1 != 0xFFFFFFFFu ? b.nudoReceptor1 : b.nudoReceptor2));
        }
    }
    lc_libera_nudos_metidos();
}
