// The example job as shipped, calculated whole from TRABEX (its solid slab
// and its waffle slab through the slab model, the solver, the slab results,
// the slab reinforcement and the punching check), and the bars the slab
// reinforcement laid checked by hand from the result files: the design
// moment envelopes of LS.env (t m/m) and the quantities of LS.cua (cm2/m)
// along an alignment of the mesh, the job's materials, the slabs' depth the
// slab model kept in its bar file (the debug folder, output level 1) and the
// bar lines written into MA<nnn>.ALO.
//
// Hand figures, EHE-08 (units kp, cm):
//   - bending of a 1 m strip, the simplified rectangular block (Annex 7):
//     U0 = 0.85 fcd b d, Us = U0 (1 - sqrt(1 - 2 Md / (U0 d))), As = Us / fyd;
//     the mechanical cover is the slab options' (not in the result files),
//     so d is taken over the covers a slab takes, 3 to 5 cm, and the
//     quantity of LS.cua must fall within the two areas;
//   - the minimum of a slab (42.3.5): 1 per mille of b h a face for B 400 S;
//   - anchorage (69.5.1.2, position I, HA-25 B 400 S, m = 1.2):
//     lb = max(m fi^2, fyk / 20 fi); net length (69.5.1.4) lb As / As,real,
//     at least 10 fi, 15 cm and lb / 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "camino_trabex.h"
#include "prueba_calculo_compartido.h"
#include "datmater.h"
#include "fal.h"
#include "losals.h"
#include "momento_nudo_losa.h"
#include "sesion_obra_nueva.h"
#include "vdefobra.h"

namespace {

// A slab node along an alignment: its place along it (plan, m), its
// envelope Mx+, My+, Mx-, My- (t m/m) and its quantities bottom X, bottom Y,
// top X, top Y (cm2/m).
struct NudoAlineacion {
    double s = 0;
    double M[4] = {0, 0, 0, 0};
    double A[4] = {0, 0, 0, 0};
};

// The nodes of one alignment: limits (outside the calculated slabs) and
// slab nodes.
struct Alineacion {
    std::vector<double> limites;
    std::vector<NudoAlineacion> nudos;
};

class LosasEjemplo : public CaminoTrabex {
protected:
    lc_datos_losas_t d{};
    bool hay_datos = false;

    void TearDown() override
    {
        if (hay_datos) lc_libera_datos_losas(&d);
        CaminoTrabex::TearDown();
    }

    void calcula_la_obra()
    {
        // once a test run: the tests after the first take the calculated drive
        ASSERT_TRUE(prueba_calculo_compartido(unidad, "losas_ejemplo_salida", [this] {
            EntornoPrueba salida("SALIDA", "1");   // the slab model keeps its bars
            GuionSesion g = guion_calcula();
            g.cierra().clic_aceptar(-1);
            ResultadoSesion r = corre_lanzador(sesion_guardada(g, "calculo.log"), "headless", true);
            EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
            return r.codigo == 0;
        }));
        ASSERT_EQ(registro(), "drumel/takra,11,/dorvale,0,/noltra,0,/galend,0,/marnek,0,/vestrin,0,/quellin,0,/kirvo,0,"
                              "/kondra,0,/fin,0/")
            << UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA_CAMINO);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        dmater_lee_datmater(vdefObra.normaHorm, 1);
        lc_fichero_ls_t *ali = lc_abre_fichero_ls(OBRA_CAMINO, "ali", "rb"), *idx = lc_abre_fichero_ls(OBRA_CAMINO, "idx", "rb");
        ASSERT_TRUE(ali && idx);
        hay_datos = lc_lee_datos_losas(ali, idx, &d);
        lc_cierra_fichero_ls(ali);
        lc_cierra_fichero_ls(idx);
        ASSERT_TRUE(hay_datos);
        ASSERT_EQ(d.numMallas, 2u);
    }

    // The alignments of direction HoV of absolute mesh m with their nodes'
    // envelopes and quantities, read from LS.ali, LS.env and LS.cua.
    std::vector<Alineacion> alineaciones(uint16_t m, char HoV, lc_geometria_t *g)
    {
        std::vector<Alineacion> v;
        const std::string sidx = UnidadPrueba::lee(datos / "EJEMPLO.TMP" / "LS.idx");
        const std::string sali = UnidadPrueba::lee(datos / "EJEMPLO.TMP" / "LS.ali");
        uint32_t pos;
        memcpy(&pos, sidx.data() + 4 + 4 * m, 4);
        EXPECT_TRUE(lc_decodifica_geometria((const uint8_t *)sali.data() + pos + 2, g));
        uint16_t nH, nV;
        memcpy(&nH, sali.data() + pos + 2 + LC_TAM_GEOMETRIA, 2);
        memcpy(&nV, sali.data() + pos + 4 + LC_TAM_GEOMETRIA, 2);
        uint16_t grupo = 0;
        while (grupo + 1u < d.numDeGrupos && d.numMallasGrupo[grupo + 1] <= m) grupo++;
        const uint16_t enGrupo = (uint16_t)(m - d.numMallasGrupo[grupo]);
        // the first slab node, counted from the mesh's first limit node
        const uint16_t b = (uint16_t)(d.numLosasMalla[m] + m);
        const uint32_t primero = d.numNudosContMalla[b + 1] - d.numNudosContMalla[b];
        lc_fichero_ls_t *ali = lc_abre_fichero_ls(OBRA_CAMINO, "ali", "rb");
        lc_fichero_ls_t *env = lc_abre_fichero_ls(OBRA_CAMINO, "env", "rb"), *cua = lc_abre_fichero_ls(OBRA_CAMINO, "cua", "rb");
        EXPECT_TRUE(ali && env && cua);
        uint32_t p = pos + 2 + LC_TAM_GEOMETRIA + 4;
        for (uint16_t j = 0; ali && env && cua && j < nH + nV; j++) {
            lc_alineacion_t al{};
            uint32_t fin = 0;
            if (!lc_lee_alineacion(ali, p, &al, &fin)) {
                ADD_FAILURE() << "malla " << m << " alineacion " << j;
                break;
            }
            p = fin;
            if ((HoV == 'H') != (j < nH)) {
                lc_libera_alineacion(&al);
                continue;
            }
            Alineacion a;
            for (uint16_t i = 0; i < al.numElems; i++) {
                double x, y;
                lc_punto_elem_alin_de(HoV, &al, (uint16_t)(HoV == 'H' ? j : j - nH), i, &x, &y);
                lc_malla_a_global(&x, &y, g);
                const double s = HoV == 'H' ? x : y;
                const int32_t n = al.pElemAlin[i].indNudo;
                if (n < (int32_t)primero) {
                    a.limites.push_back(s);
                    continue;
                }
                NudoAlineacion nudo;
                nudo.s = s;
                EXPECT_TRUE(lc_lee_envolventes_nudo(env, &d, grupo, enGrupo, 0, (uint32_t)(n - primero), nudo.M));
                EXPECT_TRUE(lc_lee_cuantias_nudo(cua, &d, grupo, enGrupo, 0, (uint32_t)(n - primero), nudo.A));
                a.nudos.push_back(nudo);
            }
            lc_libera_alineacion(&al);
            v.push_back(a);
        }
        lc_cierra_fichero_ls(ali);
        lc_cierra_fichero_ls(env);
        lc_cierra_fichero_ls(cua);
        return v;
    }

    // The slab depth of mesh m, from the slab model's bars (m).
    double canto_malla(uint16_t m)
    {
        char nombre[32];
        snprintf(nombre, sizeof nombre, "cad/debug/EJEMPLO/BARRAS.%03u", (unsigned)m);
        std::vector<BarraLosaPrueba> barras;
        EXPECT_TRUE(lee_barras_losa_prueba(UnidadPrueba::lee(unidad.en(nombre)), d.numHipotesisFrontEstaticas, &barras));
        double h = 0;
        for (const BarraLosaPrueba &b : barras) h = std::max(h, b.canto);
        return h;
    }
};

// A bar line of a mesh face: its diameter (mm), its spacing (m) or bars a
// rib, its ends along the alignment (m).
struct BarraCara {
    double fi = 0, cada = 0, s1 = 0, s2 = 0;
};

std::vector<std::vector<BarraCara>> barras_cara(int malla, char HoV, char IoS, const serie_diametros_t *serie)
{
    std::vector<std::vector<BarraCara>> v;
    int nl = 0, nh = 0, nv = 0;
    if (!fal_abre_fichero("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E", malla, 'L', &nl, &nh, &nv, NULL)) {
        ADD_FAILURE() << "MA" << malla << ".ALO";
        return v;
    }
    for (int a = 0; a < (HoV == 'H' ? nh : nv); a++) {
        fal_t *lista = NULL;
        int n = 0;
        EXPECT_TRUE(fal_lee_barras_alineacion(a, HoV, IoS, &lista, &n, CIERTO, NULL));
        std::vector<BarraCara> b;
        for (fal_t *f = lista; f; f = f->sig) {
            BarraCara c;
            c.fi = f->indDiam < serie->numDiams ? serie->diam[f->indDiam].diametro_mm : 0;
            c.cada = f->cada;
            c.s1 = std::min(HoV == 'H' ? f->xgi : f->ygi, HoV == 'H' ? f->xgd : f->ygd);
            c.s2 = std::max(HoV == 'H' ? f->xgi : f->ygi, HoV == 'H' ? f->xgd : f->ygd);
            b.push_back(c);
        }
        fal_libera_barras(lista);
        v.push_back(b);
    }
    fal_cierra_fichero();
    return v;
}

// The base of slab 1 of a mesh face along a direction (cm2/m): its bars run
// over the whole slab, under the bars laid for the laws.
double area_base(int malla, char HoV, char IoS, const serie_diametros_t *serie)
{
    int nl = 0, nh = 0, nv = 0, fi = 0, cada = 0;
    if (!fal_abre_fichero("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E", malla, 'L', &nl, &nh, &nv, NULL)) {
        ADD_FAILURE() << "MA" << malla << ".ALO";
        return 0;
    }
    EXPECT_TRUE(fal_armadura_base('L', HoV, IoS, 1, &fi, &cada, 'L'));
    fal_cierra_fichero();
    if (cada <= 0 || fi < 0 || fi >= serie->numDiams) return 0;
    const double d = serie->diam[fi].diametro_mm / 10.0;   // cm
    return M_PI * d * d / 4.0 * 1000.0 / cada;
}

// EHE-08 Annex 7: the area of a 1 m strip of effective depth dcm (cm) under
// Md (kp cm), fcd and fyd in kp/cm2.
double area_flexion(double Md, double dcm, double fcd, double fyd)
{
    const double U0 = 0.85 * fcd * 100.0 * dcm;
    return U0 * (1.0 - std::sqrt(1.0 - 2.0 * Md / (U0 * dcm))) / fyd;
}

// The solid slab (mesh 1 of the job, MA001.ALO): along X, the node of the
// largest hogging moment worked by hand against its quantity in LS.cua,
// the base and bar over it against its band's quantity and the slab's minimum, and
// the four quantities of every node against its moments, and then at every
// node that asks for top steel, along X and along Y, the slab's top base
// and a top bar of its alignment with at least its band's quantity, the
// bar anchored past it by its net length (none where the base alone covers
// it), and no bar running past the mesh's limits.
TEST_F(LosasEjemplo, LasBarrasSuperioresDeLaLosaMacizaCubrenSusMomentosYSeAnclan)
{
    calcula_la_obra();
    if (HasFatalFailure()) return;
    const double h = 100.0 * canto_malla(0);   // cm
    ASSERT_NEAR(h, 25.0, 1e-9) << "the example's solid slab is 25 cm deep";
    const double fck = dmater_fck(vdefObra.horm_forjados.indice) / 10.0;       // kp/cm2
    const double fyk = dmater_fyk(vdef_indice_acero_losas(0, 'S')) / 10.0;     // kp/cm2
    ASSERT_NEAR(fck, 254.84, 0.01) << "HA-25";
    ASSERT_NEAR(fyk, 4077.47, 0.01) << "B 400 S";
    const double fcd = fck / 1.5, fyd = fyk / 1.15;
    const serie_diametros_t *serie = dmater_serie_diametros_acero(vdef_indice_acero_losas(0, 'S'));
    ASSERT_NE(serie, nullptr);
    lc_geometria_t g;
    const std::vector<Alineacion> al = alineaciones(0, 'H', &g);
    ASSERT_EQ(g.Reti_o_Losa, 'L');
    const std::vector<std::vector<BarraCara>> barras = barras_cara(1, 'H', 'S', serie);
    ASSERT_EQ(barras.size(), al.size());

    // the top quantity along X of the band of alignment j at abscissa s:
    // the mean over the alignment and its two neighbours (half a metre at
    // this grid) of the nodes at s, the band one set of bars is laid for
    auto banda = [&](size_t j, double s) {
        double A = 0;
        int n = 0;
        for (size_t k = j > 0 ? j - 1 : 0; k <= j + 1 && k < al.size(); k++)
            for (const NudoAlineacion &o : al[k].nudos)
                if (std::fabs(o.s - s) < 1e-3) A -= o.A[2], n++;
        return n > 0 ? A / n : 0.0;
    };
    // the node of the largest hogging moment along X
    size_t ja = 0, ia = 0;
    double Mmax = 0;
    for (size_t j = 0; j < al.size(); j++)
        for (size_t i = 0; i < al[j].nudos.size(); i++)
            if (-al[j].nudos[i].M[2] > Mmax) Mmax = -al[j].nudos[i].M[2], ja = j, ia = i;
    ASSERT_GT(Mmax, 0.5) << "the slab hogs over its supports";
    const NudoAlineacion &n = al[ja].nudos[ia];
    const double Md = Mmax * 1e5;   // kp cm a metre
    const double A5 = area_flexion(Md, h - 5.0, fcd, fyd), A3 = area_flexion(Md, h - 3.0, fcd, fyd);
    // the first check, As = Md / (0.9 d fyd) with d = h - 4, lies near the block's
    const double A09 = Md / (0.9 * (h - 4.0) * fyd);
    EXPECT_NEAR(A09, area_flexion(Md, h - 4.0, fcd, fyd), 0.1 * A09);
    SCOPED_TRACE("alineacion " + std::to_string(ja) + " en " + std::to_string(n.s) + ": Md " + std::to_string(Mmax) +
                 " t m/m, a mano " + std::to_string(A3) + " a " + std::to_string(A5) + " cm2/m, LS.cua " +
                 std::to_string(n.A[2]) + ", banda " + std::to_string(banda(ja, n.s)));
    EXPECT_GE(-n.A[2], 0.99 * A3);
    EXPECT_LE(-n.A[2], 1.01 * A5);
    // the slab's top base and the bars laid over that node: their area a
    // metre covers its band's quantity and the slab's minimum, and is not
    // more than twice the hand figure or the minimum; where the base alone
    // falls short of them a bar is laid
    const double minimo = 0.001 * 100.0 * h;   // cm2/m a face
    const double baseX = area_base(1, 'H', 'S', serie), baseY = area_base(1, 'V', 'S', serie);
    double cubre = baseX;
    const BarraCara *laBarra = nullptr;
    for (const BarraCara &b : barras[ja])
        if (b.s1 <= n.s + 1e-6 && n.s <= b.s2 + 1e-6) {
            cubre += M_PI * b.fi * b.fi / 400.0 / (b.cada * 5.0 / 1000.0);
            laBarra = &b;
        }
    if (baseX < std::max(banda(ja, n.s), minimo)) {
        EXPECT_NE(laBarra, nullptr) << "a top bar over the node of the largest hogging moment";
    }
    EXPECT_GE(cubre, std::max(banda(ja, n.s), minimo)) << "base " << baseX;
    EXPECT_LE(cubre, 2.0 * std::max(A5, minimo)) << "base " << baseX;

    // the four quantities of LS.cua of every node of the slab against its
    // four moments of LS.env: each face and direction at least the block's
    // figure of its own moment (0 where the moment does not bend that face)
    // and at most that figure or the same face's other direction (the
    // options raise a direction towards the other, never past it); bottom
    // quantities >= 0, top ones <= 0
    {
        std::string fuera;
        int nudos = 0;
        for (size_t j = 0; j < al.size(); j++)
            for (const NudoAlineacion &k : al[j].nudos) {
                nudos++;
                for (int c = 0; c < 4; c++) {
                    const double M = c < 2 ? std::max(0.0, k.M[c]) : std::max(0.0, -k.M[c]);   // t m/m
                    const double lo = M > 0 ? area_flexion(M * 1e5, h - 3.0, fcd, fyd) : 0.0;
                    const double hi = M > 0 ? area_flexion(M * 1e5, h - 5.0, fcd, fyd) : 0.0;
                    const double q = c < 2 ? k.A[c] : -k.A[c], otra = c < 2 ? k.A[c ^ 1] : -k.A[c ^ 1];
                    if (!(q >= 0.99 * lo - 0.005 && q <= std::max(1.01 * hi, otra) + 0.005))
                        fuera += "alineacion " + std::to_string(j) + " en " + std::to_string(k.s) + " cuantia " +
                                 std::to_string(c) + ": " + std::to_string(k.A[c]) + ", momento " +
                                 std::to_string(k.M[c]) + ", a mano " + std::to_string(lo) + " a " +
                                 std::to_string(hi) + "\n";
                }
            }
        EXPECT_EQ(fuera, "");
        EXPECT_GT(nudos, 500);
    }

    // every node that needs top steel, along X and along Y: covered with
    // its band's quantity, by the base alone or with a bar anchored past it;
    // the band is the group a solid mesh shares a node's need over, the
    // alignment and two neighbours a side (a metre at this grid: over the
    // node of the largest hogging moment at the slab's corner the need
    // spreads that far)
    auto cubiertos = [&](const std::vector<Alineacion> &alv, const std::vector<std::vector<BarraCara>> &barv, int c,
                         double base, int *comprobados) {
        std::string malos;
        *comprobados = 0;
        auto necesidad = [&](size_t j, double s) {
            double A = 0;
            int n = 0;
            for (size_t k = j > 1 ? j - 2 : 0; k <= j + 2 && k < alv.size(); k++)
                for (const NudoAlineacion &o : alv[k].nudos)
                    if (std::fabs(o.s - s) < 1e-3) A -= o.A[c], n++;
            return n > 0 ? A / n : 0.0;
        };
        for (size_t j = 0; j < alv.size() && j < barv.size(); j++) {
            double lo = 1e30, hi = -1e30;
            for (double s : alv[j].limites) lo = std::min(lo, s), hi = std::max(hi, s);
            for (const NudoAlineacion &k : alv[j].nudos) lo = std::min(lo, k.s), hi = std::max(hi, k.s);
            for (const BarraCara &b : barv[j])
                if (b.s1 < lo - 0.05 || b.s2 > hi + 0.05)
                    malos += "alineacion " + std::to_string(j) + ": barra de " + std::to_string(b.s1) + " a " +
                             std::to_string(b.s2) + " fuera de la malla\n";
            for (const NudoAlineacion &k : alv[j].nudos) {
                const double need = necesidad(j, k.s);
                if (!(need > 0)) continue;
                (*comprobados)++;
                bool bien = base >= 0.999 * need;
                for (const BarraCara &b : barv[j]) {
                    const double fi = b.fi / 10.0;                                        // cm
                    const double area = M_PI * fi * fi / 4.0 / (b.cada * 5.0 / 1000.0);   // cm2/m
                    const double lb = std::max(1.2 * fi * fi, fyk / 10.0 / 20.0 * fi);   // fyk in N/mm2
                    const double neta =
                        std::max({lb * std::min(1.0, (need - base) / area), 10.0 * fi, 15.0, lb / 3.0}) / 100.0;
                    // at the mesh's limits the bar runs to the support's far side
                    const double a1 = std::min(neta, k.s - lo), a2 = std::min(neta, hi - k.s);
                    if (base + area >= 0.999 * need && b.s1 <= k.s - a1 + 0.01 && k.s + a2 - 0.01 <= b.s2) bien = true;
                }
                if (!bien)
                    malos += "alineacion " + std::to_string(j) + " en " + std::to_string(k.s) + ": " +
                             std::to_string(need) + " cm2/m sin barra que la cubra y se ancle\n";
            }
        }
        return malos;
    };
    int comprobados = 0;
    EXPECT_EQ(cubiertos(al, barras, 2, baseX, &comprobados), "") << "along X";
    EXPECT_GT(comprobados, 100);
    lc_geometria_t gY;
    const std::vector<Alineacion> alY = alineaciones(0, 'V', &gY);
    const std::vector<std::vector<BarraCara>> barrasY = barras_cara(1, 'V', 'S', serie);
    ASSERT_EQ(barrasY.size(), alY.size());
    EXPECT_EQ(cubiertos(alY, barrasY, 3, baseY, &comprobados), "") << "along Y";
    EXPECT_GT(comprobados, 100);
}


// The waffle slab (mesh 2 of the job, MA002.ALO): its ribs along X lie on
// every third alignment, and a rib's bottom bars (a count of bars a rib)
// carry the band between the ribs beside it.  The rib of the largest
// sagging moment worked by hand: the band's moment a metre (the mean of the
// rib's alignment and its two neighbours in LS.env) times the rib spacing,
// the block on the flange's width; then at every node whose band asks for
// bottom steel the rib's bars give at least the band's quantity of LS.cua
// times the spacing, anchored past it.
TEST_F(LosasEjemplo, LasBarrasDeLosNerviosDelReticularCubrenSuBanda)
{
    calcula_la_obra();
    if (HasFatalFailure()) return;
    const double h = 100.0 * canto_malla(1);   // cm
    ASSERT_NEAR(h, 30.0, 1e-9) << "the example's waffle slab is 30 cm deep";
    const double fck = dmater_fck(vdefObra.horm_forjados.indice) / 10.0;     // kp/cm2
    const double fyk = dmater_fyk(vdef_indice_acero_losas(1, 'I')) / 10.0;   // kp/cm2
    ASSERT_NEAR(fyk, 4077.47, 0.01) << "B 400 S";
    const double fcd = fck / 1.5, fyd = fyk / 1.15;
    const serie_diametros_t *serie = dmater_serie_diametros_acero(vdef_indice_acero_losas(1, 'I'));
    ASSERT_NE(serie, nullptr);
    // the ribs along X, then those along Y: the bottom quantity and the
    // sagging moment of each direction
    for (const char HoV : {'H', 'V'}) {
    SCOPED_TRACE(HoV);
    const int q = HoV == 'H' ? 0 : 1;
    lc_geometria_t g;
    const std::vector<Alineacion> al = alineaciones(1, HoV, &g);
    ASSERT_EQ(g.Reti_o_Losa, 'R');
    const std::vector<std::vector<BarraCara>> barras = barras_cara(2, HoV, 'I', serie);
    ASSERT_EQ(barras.size(), al.size());
    // the ribs: the alignments with bottom bars, three grid steps apart
    std::vector<size_t> nervios;
    for (size_t j = 0; j < barras.size(); j++)
        if (!barras[j].empty()) nervios.push_back(j);
    ASSERT_GE(nervios.size(), 3u);
    for (size_t k = 1; k < nervios.size(); k++) EXPECT_EQ(nervios[k] - nervios[k - 1], 3u);
    const double sep = 3.0 * (HoV == 'H' ? g.deltaY : g.deltaX);   // m between ribs
    EXPECT_NEAR(sep, 0.80, 1e-6);
    // the band of rib j at abscissa s: the mean of value v over the rib's
    // alignment and its two neighbours
    auto banda = [&](size_t j, double s, auto v) {
        double A = 0;
        int n = 0;
        for (size_t k = j > 0 ? j - 1 : 0; k <= j + 1 && k < al.size(); k++)
            for (const NudoAlineacion &o : al[k].nudos)
                if (std::fabs(o.s - s) < 1e-3) A += v(o), n++;
        return n > 0 ? A / n : 0.0;
    };
    auto momento = [q](const NudoAlineacion &o) { return std::max(0.0, o.M[q]); };
    auto cuantia = [q](const NudoAlineacion &o) { return o.A[q]; };
    auto area_nervio = [](const BarraCara &b) { return b.cada * M_PI * b.fi * b.fi / 400.0; };   // cm2

    // the rib and abscissa of the largest band moment
    size_t ja = 0;
    double sa = 0, Mmax = 0;
    for (size_t j : nervios)
        for (const NudoAlineacion &k : al[j].nudos)
            if (banda(j, k.s, momento) > Mmax) Mmax = banda(j, k.s, momento), ja = j, sa = k.s;
    ASSERT_GT(Mmax, HoV == 'H' ? 0.3 : 0.1) << "the waffle sags between its supports";
    const double Md = Mmax * sep * 1e5;   // kp cm on the rib
    // the block on the flange's width b = sep (the compressed depth stays
    // within the 5 cm top slab at this moment)
    auto area_rib = [&](double dcm) {
        const double U0 = 0.85 * fcd * 100.0 * sep * dcm;
        return U0 * (1.0 - std::sqrt(1.0 - 2.0 * Md / (U0 * dcm))) / fyd;
    };
    const double A5 = area_rib(h - 5.0), A3 = area_rib(h - 3.0);
    const double y = A5 * fyd / (0.85 * fcd * 100.0 * sep);   // cm, the block's depth
    EXPECT_LT(y, 5.0);
    const double cua = banda(ja, sa, cuantia) * sep;
    SCOPED_TRACE("nervio " + std::to_string(ja) + " en " + std::to_string(sa) + ": M de la banda " +
                 std::to_string(Mmax) + " t m/m, a mano " + std::to_string(A3) + " a " + std::to_string(A5) +
                 " cm2 el nervio, LS.cua " + std::to_string(cua));
    EXPECT_GE(cua, 0.98 * A3);
    // along Y the slab options may raise the quantity towards the same
    // face's X one, never past it (as every node's four quantities show)
    const double otra = HoV == 'V' ? banda(ja, sa, [](const NudoAlineacion &o) { return o.A[0]; }) * sep : 0.0;
    EXPECT_LE(cua, std::max(1.02 * A5, otra + 1e-9));
    double cubre = 0;
    for (const BarraCara &b : barras[ja])
        if (b.s1 <= sa + 1e-6 && sa <= b.s2 + 1e-6) cubre += area_nervio(b);
    EXPECT_GE(cubre, A5);

    // every node whose band asks for bottom steel: the rib's bars cover it
    // and are anchored past it; no bar past the mesh's limits
    int comprobados = 0;
    std::string malos;
    for (size_t j : nervios) {
        double lo = 1e30, hi = -1e30;
        for (double s : al[j].limites) lo = std::min(lo, s), hi = std::max(hi, s);
        for (const NudoAlineacion &k : al[j].nudos) lo = std::min(lo, k.s), hi = std::max(hi, k.s);
        for (const BarraCara &b : barras[j])
            if (b.s1 < lo - 0.05 || b.s2 > hi + 0.05)
                malos += "nervio " + std::to_string(j) + ": barra de " + std::to_string(b.s1) + " a " +
                         std::to_string(b.s2) + " fuera de la malla\n";
        for (const NudoAlineacion &k : al[j].nudos) {
            const double need = banda(j, k.s, cuantia) * sep;   // cm2 on the rib
            if (!(need > 0)) continue;
            comprobados++;
            double cubreAqui = 0;
            bool anclada = true;
            for (const BarraCara &b : barras[j]) {
                if (!(b.s1 <= k.s + 1e-6 && k.s <= b.s2 + 1e-6)) continue;
                const double fi = b.fi / 10.0;   // cm
                const double lb = std::max(1.2 * fi * fi, fyk / 10.0 / 20.0 * fi);
                const double neta =
                    std::max({lb * std::min(1.0, need / area_nervio(b)), 10.0 * fi, 15.0, lb / 3.0}) / 100.0;
                const double a1 = std::min(neta, k.s - lo), a2 = std::min(neta, hi - k.s);
                cubreAqui += area_nervio(b);
                if (!(b.s1 <= k.s - a1 + 0.01 && k.s + a2 - 0.01 <= b.s2)) anclada = false;
            }
            if (cubreAqui < 0.999 * need || !anclada)
                malos += "nervio " + std::to_string(j) + " en " + std::to_string(k.s) + ": " + std::to_string(need) +
                         " cm2, las barras dan " + std::to_string(cubreAqui) + (anclada ? "" : " sin anclar") + "\n";
        }
    }
    EXPECT_EQ(malos, "");
    EXPECT_GT(comprobados, 50);
    }
}

}  // namespace
