// lpreticular.cpp - the ribs' shear along a waffle slab's alignment laws.
#include "lpreticular.h"

#include <algorithm>
#include <cmath>

#include "lpaci.h"
#include "lpcirsoc.h"
#include "lpehe.h"
#include "lpnbr.h"
#include "leyprom.h"
#include "losamsg.h"
#include "obrapath.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

#include <cstdio>
#include <string>

// Tonnes-force to kN by standard gravity: 2 t give 19.6133 kN.
static const double KN_POR_T = 9.80665;

// Sets both limits for one point. The three named families return early and any other value of
// familia takes the EHE formulas at the end.
void lp_cortante_punto_nervio(const lp_nervio_t *n, const lc_punto_ley_t *p, double *Vcu, double *Vu1)
{
    if (n->familia == LP_FAMILIA_ACI) {
        const double Vc = aci_cortante_nervio(n->fck, n->b0, n->d);
        *Vcu = n->phi * Vc;
        *Vu1 = n->phi * (Vc + aci_cortante_maximo_acero_nervio(n->fck, n->b0, n->d));
        return;
    }
    if (n->familia == LP_FAMILIA_TABLA) {
        *Vcu = 0.0;
        *Vu1 = cirsoc_cortante_maximo_nervio(n->tau03, n->b0, n->d);
        return;
    }
    // Each face counts the larger of its quantity and its minimum, in cm2; the factor 1e-4 further
    // down turns it into m2.
    const double sup = std::max(p->cuanNeg, p->cuanNegMin), inf = std::max(p->cuanPos, p->cuanPosMin);
    if (n->familia == LP_FAMILIA_NBR) {
        *Vcu = lp_cortante_nervio_codigo5(n->fck, n->b0, n->d, sup * 1e-4, inf * 1e-4);
        *Vu1 = nbr_cortante_maximo_nervio(n->fcd, n->b0, n->h, n->d);
        return;
    }
    // 4 cm2 in a rib 0.12 m wide with d = 0.25 m give 4e-4 / 0.03 = 0.0133. The 0.0 keeps a
    // negative quantity from giving a negative ratio.
    const double rho = std::max(std::max(sup, inf), 0.0) * 1e-4 / (n->b0 * n->d);
    *Vcu = ehe_cortante_nervio(n->d, rho, n->fck, n->b0);
    *Vu1 = ehe_cortante_maximo_nervio(n->fcd, n->b0, n->d);
}

static double separacion_codigo(const lp_nervio_t *n, double Vmax, double Vu1, double Vcu)
{
    // The nominal shear left to the stirrups: with phi 0.75, Vmax 60 and Vcu 30 kN it is 80 - 40 =
    // 40 kN.
    if (n->familia == LP_FAMILIA_ACI) return aci_separacion_nervio(n->d, Vmax / n->phi - Vcu / n->phi, n->fck, n->b0);
    if (n->familia == LP_FAMILIA_TABLA)
        return cirsoc_separacion_nervio(n->h, cirsoc_tension_nervio(Vmax, n->b0, n->d), n->tau012, n->tau02);
    if (n->familia == LP_FAMILIA_NBR) return nbr_separacion_nervio(n->h);
    return ehe_separacion_nervio(n->d, Vmax, Vu1);
}

// m2 of stirrups a metre of rib for the shear V beyond the concrete's Vcu.
static double area_codigo(const lp_nervio_t *n, double V, double Vcu)
{
    // V and Vcu are in kN. The table family takes no Vcu, its concrete share being zero.
    if (n->familia == LP_FAMILIA_TABLA) return cirsoc_area_nervio(V, n->b0, n->d, n->tau012, n->tau02, n->fy);
    if (n->familia == LP_FAMILIA_NBR) return nbr_area_nervio(V, Vcu, n->d, n->fy);
    // ACI's Vcu goes in without phi, because phi is passed as an argument of its own.
    return lp_area_nervio(n->familia, V, n->familia == LP_FAMILIA_ACI ? Vcu / n->phi : Vcu, n->d, n->fy, n->phi);
}

// Turns one run of points, primero to ultimo inclusive, into one item. The abscissas of p are
// already in metres.
static void item_de_tramo(const lp_nervio_t *n, const std::vector<lp_punto_ley_t> &p, const lp_tramo_nervio_t &t,
                          char HoV, const lc_datos_malla_t *datos, const lc_trozo_t *trozo,
                          std::vector<lp_item_nervio_t> *items)
{
    lp_item_nervio_t it{t.inicio, t.fin, 0.0, 0.0, {}};
    double area = 0.0, Vmax = 0.0, Vu1 = 0.0, Vcu = 0.0;
    for (int m = t.primero; m <= t.ultimo; m++) {
        const lp_punto_ley_t &q = p[(size_t)m];
        // The largest area and the largest shear may come from different points, as Vcu changes
        // along the law; each is kept for its own use.
        area = std::max(area, area_codigo(n, q.V, q.Vcu));
        // Vu1 and Vcu are taken from the point of the largest shear, so that the spacing is worked
        // out from values that belong together.
        if (q.V > Vmax) Vmax = q.V, Vu1 = q.Vu1, Vcu = q.Vcu;
    }
    // k stays at -1 when the run cannot be reinforced or needs no area; a negative k from
    // lp_elige_barra is treated the same way.
    int k = -1;
    double s = 0.0;
    if (t.armable && area > 0.0)
        k = lp_elige_barra(area, separacion_codigo(n, Vmax, Vu1, Vcu), n->diametros, n->numDiametros, &s);
    std::vector<double> abscisas;
    if (k < 0) {
        abscisas = {t.inicio, t.fin};
    } else {
        it.areaPorMetro = area, it.separacion = s;
        // The first and last abscissas of the whole stretch are passed as well as the run's, to
        // bound the bars.
        abscisas = lp_barras_nervio(t.inicio, t.fin, s, p.front().abscisa, p.back().abscisa);
    }
    for (double l : abscisas) {
        // The diameter table is read only when k is a real place in it.
        lp_barra_nervio_t b{k < 0 ? (uint8_t)255 : n->diametros[k].indice, 0.0, 0.0};
        lc_coordenadas_punto_alin(l, HoV, datos, trozo, &b.x, &b.y);
        it.barras.push_back(b);
    }
    items->push_back(it);
}

// Each piece of the law is split into stretches and each stretch into runs. On FALSO the items of
// earlier stretches are still in *items, so the list is not to be used.
BOOL lp_cortante_ley_nervio(const lp_nervio_t *n, const lc_ley_t *ley, uint16_t losa, char HoV,
                            const lc_datos_malla_t *datos, std::vector<lp_item_nervio_t> *items, const char **motivo)
{
    for (uint16_t t = 0; t < ley->numtrozos; t++) {
        const lc_trozo_t *trozo = &ley->trozo[t];
        int i = 0;
        const int np = trozo->numpuntos;
        // Each turn skips points that do not count and then gathers the consecutive ones that do.
        // For slab 3, points of slabs 3, 3, 2, 3, 3 make two stretches; an auxiliary point parts
        // them in the same way.
        while (i < np) {
            // A stretch: the slab's own points of the law, not inserted ones.
            while (i < np && (trozo->punto[i].losa != losa || trozo->punto[i].auxiliar != 0)) i++;
            std::vector<lp_punto_ley_t> p;
            for (; i < np && trozo->punto[i].losa == losa && trozo->punto[i].auxiliar == 0; i++) {
                const lc_punto_ley_t *q = &trozo->punto[i];
                // cm to m, and t to kN with the sign dropped: abscissa 250 and shear -2 become 2.5
                // m and 19.6133 kN.
                lp_punto_ley_t r{q->abscisa / 100.0, std::fabs(q->cortanteAbs) * KN_POR_T, 0.0, 0.0};
                lp_cortante_punto_nervio(n, q, &r.Vcu, &r.Vu1);
                p.push_back(r);
            }
            // A lone point or a stretch of no length has no run to reinforce. The empty p left by
            // trailing skipped points ends here too.
            if (p.size() < 2 || p.front().abscisa == p.back().abscisa) continue;
            std::vector<lp_tramo_nervio_t> tramos;
            int malo = 0;
            if (!lp_tramos_nervio(p, &tramos, &malo)) {
                *motivo = "un tramo de la ley con abscisas que retroceden o un cruce sin cambio de signo";
                return FALSO;
            }
            for (const lp_tramo_nervio_t &tr : tramos) item_de_tramo(n, p, tr, HoV, datos, trozo, items);
        }
    }
    return CIERTO;
}

// *motivo points into this buffer after a refusal: the caller does not free it and must read it
// before the next refusal overwrites it.
static char s_motivo[256];

// The format may use up to two unsigned values; printf ignores arguments left over. Returning the
// refusal code lets a caller set r and the message in one statement.
static int falla(const char **motivo, const char *formato, unsigned a = 0, unsigned b = 0)
{
    snprintf(s_motivo, sizeof s_motivo, formato, a, b);
    *motivo = s_motivo;
    return LP_RETICULAR_RECHAZA;
}

static BOOL lee_u32(FILE *f, long pos, uint32_t *v)
{
    // Put together byte by byte, low byte first, so the result does not depend on the machine's
    // byte order.
    uint8_t b[4];
    if (fseek(f, pos, SEEK_SET) != 0 || fread(b, 1, 4, f) != 4) return FALSO;
    *v = (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
    return CIERTO;
}

// Reads where the file stands and moves on two bytes, so the caller has to seek first.
static BOOL lee_u16(FILE *f, uint16_t *v)
{
    uint8_t b[2];
    if (fread(b, 1, 2, f) != 2) return FALSO;
    *v = (uint16_t)(b[0] | b[1] << 8);
    return CIERTO;
}

// The slab's alignment list of one direction in MA.AG.
static BOOL alineaciones_de_losa(FILE *ag, char HoV, uint16_t losa, std::vector<uint16_t> *alins)
{
    alins->clear();
    uint16_t n = 0, num = 0;
    uint32_t pos = 0;
    // The file opens with the number of slabs, which bounds losa before the tables are indexed.
    if (fseek(ag, 0, SEEK_SET) != 0 || !lee_u16(ag, &n) || losa >= n) return FALSO;
    // Two tables of n positions follow the count, horizontal then vertical. With n = 5 and slab 2,
    // the entry is at 2 + 4 x 2 = 10 for H and at 2 + 4 x 7 = 30 for V.
    if (!lee_u32(ag, 2 + 4L * (losa + (HoV == 'V' ? n : 0)), &pos)) return FALSO;
    if (fseek(ag, (long)pos + 16, SEEK_SET) != 0 || !lee_u16(ag, &num)) return FALSO;
    for (uint16_t i = 0; i < num; i++) {
        uint16_t a = 0;
        if (!lee_u16(ag, &a)) return FALSO;
        alins->push_back(a);
    }
    return CIERTO;
}

// r carries the outcome: once both files are open, a failure sets r and falls through to the
// common release at the end, with no early return.
int lp_cortante_alineaciones(const char *obra, uint16_t mallaAbs, uint16_t numMalla, uint16_t losa,
                             const lp_nervio_t *base, double anchoX, double anchoY, double recub,
                             std::vector<lp_item_nervio_t> *items, const char **motivo)
{
    items->clear();
    char nombre[16];
    // Mesh 7 gives MA007.AG; the largest uint16_t still fits the buffer.
    snprintf(nombre, sizeof nombre, "MA%03hu.AG", numMalla);
    char *rutaAg = opath_fichero_tmp(obra, nombre);
    const std::string ag = rutaAg != nullptr ? rutaAg : nombre;
    cad_libera(rutaAg);
    if (!lc_existe_fichero_ls(obra, "ley") || !vdir_existe_fichero(ag.c_str())) return LP_RETICULAR_NO_DISPONIBLE;
    lc_fichero_ls_t *ley = lc_abre_fichero_ls(obra, "ley", "rb");
    FILE *fag = lc_fopen(ag.c_str(), "rb", "lpreticular", __LINE__);
    if (ley == nullptr || fag == nullptr) {
        lc_cierra_fichero_ls(ley);
        if (fag != nullptr) lc_fclose(fag);
        return LP_RETICULAR_NO_DISPONIBLE;
    }
    // Zeroed, because the common exit releases it even when it was never read.
    lc_datos_malla_t datos{};
    int r = LP_RETICULAR_BIEN;
    uint32_t posMalla = 0;
    std::vector<uint32_t> posLey;
    // A failed read leaves posMalla at 0, which the next branch refuses; just the marker itself
    // means a mesh without laws.
    if (lee_u32(ley->f, 4L * mallaAbs, &posMalla) && posMalla == LC_SIN_POSICION) {
        r = LP_RETICULAR_NO_DISPONIBLE;   // the mesh has no laws in LS.ley
    } else if (posMalla == 0 || !lc_lee_datos_malla(&datos, ley, posMalla)) {
        r = falla(motivo, "LS.ley no tiene los datos de la malla %u", mallaAbs);
    } else if (losa >= datos.numdelosas || datos.Reti_o_Losa != 'R' || datos.datos_losa[losa].tipo != 'R') {
        r = falla(motivo, "LS.ley: la losa %u de la malla %u no es reticular", losa, mallaAbs);
    } else {
        // Horizontal alignments come first and vertical ones after, so an alignment's number is
        // directly its place in posLey.
        const uint32_t nAlins = (uint32_t)datos.numAlinsHorz + datos.numAlinsVert;
        for (uint32_t a = 0; a < nAlins && r == LP_RETICULAR_BIEN; a++) {
            uint32_t p = 0;
            if (!lee_u32(ley->f, (long)datos.posLeyes + 4L * a, &p))
                r = falla(motivo, "LS.ley: tabla de leyes de la malla %u cortada", mallaAbs);
            posLey.push_back(p);
        }
    }
    std::vector<uint16_t> alins;
    int conLey = 0;   // the slab's alignments that have a law
    for (char HoV : {'H', 'V'}) {
        if (r != LP_RETICULAR_BIEN) break;
        if (!alineaciones_de_losa(fag, HoV, losa, &alins)) {
            r = falla(motivo, "MA%03u.AG: no tiene las alineaciones de la losa %u", numMalla, losa);
            break;
        }
        // A copy for each direction: the width changes with it and the caller's base stays as it
        // was.
        lp_nervio_t n = *base;
        n.b0 = HoV == 'H' ? anchoX : anchoY;
        n.h = datos.datos_losa[losa].canto;
        n.d = n.h - recub;
        // Written as a negation so that a NaN is refused too.
        if (!(n.d > 0.0) || !(n.b0 > 0.0)) {
            r = falla(motivo, "LS.ley: la losa %u de la malla %u no tiene canto util o ancho de nervio", losa, mallaAbs);
            break;
        }
        for (uint16_t a : alins) {
            // With 10 horizontal and 8 vertical alignments, H accepts 0 to 9 and V 10 to 17. This
            // also keeps posLey[a] within the table.
            const BOOL deSuDireccion = HoV == 'H' ? a < datos.numAlinsHorz
                                                  : a >= datos.numAlinsHorz &&
                                                        a < (uint32_t)datos.numAlinsHorz + datos.numAlinsVert;
            if (!deSuDireccion) {
                r = falla(motivo, "MA%03u.AG: la alineacion %u no es de su direccion", numMalla, a);
                break;
            }
            conLey += posLey[a] != LC_SIN_POSICION;
            lc_ley_t l{};
            if (!lc_lee_ley(&l, ley, posLey[a])) {
                r = falla(motivo, "LS.ley: no se puede leer la ley de la alineacion %u", a);
                break;
            }
            const char *m = "";
            const BOOL bien = lp_cortante_ley_nervio(&n, &l, losa, HoV, &datos, items, &m);
            // Released before the result is looked at, so both outcomes free the law; m points to
            // a literal and outlives it.
            lc_libera_ley(&l);
            if (!bien) {
                r = LP_RETICULAR_RECHAZA;
                *motivo = s_motivo;
                // m never points into s_motivo, so the text can be written there without
                // overlapping its source.
                snprintf(s_motivo, sizeof s_motivo, "LS.ley, alineacion %u: %s", (unsigned)a, m);
                break;
            }
        }
    }
    // Not one law for the slab: the step before left none (it writes no
    // laws for a waffle mesh it does not reinforce), so there is nothing
    // to check it by, and what the punching file holds stays.
    if (r == LP_RETICULAR_BIEN && conLey == 0) r = LP_RETICULAR_NO_DISPONIBLE;
    lc_libera_datos_malla(&datos);
    lc_cierra_fichero_ls(ley);
    lc_fclose(fag);
    return r;
}
