// The punching reinforcement of a flat slab at an interior column, designed
// on the road from TRABEX and checked by hand from the result files: the
// interior-column job (nine 0.30 m columns on a 4 m grid, the edge beams
// only, so that the middle column P5 carries the slab alone) with a 20 cm
// solid slab and a group dead load of 1.2 t/m2 on top of the slab's own
// weight, made from nothing in TRABEX and calculated once through the
// launcher.
//
// Hand figures, EHE-08 (N, mm):
//   - Fsd of each floor from the solver's forces of P5 (EHP): the axial
//     force at the top of the storey below less that at the foot of the
//     storey above, 1.35 G + 1.5 Q; a slab is checked for the largest of
//     the floors its mesh stands for;
//   - d = h - the top cover of the slab options - the mean of the slab's two
//     top base bars (MA<nnn>.ALO), as the slab steps lay them;
//   - 46.3: tau_sd = beta Fsd / (u1 d), beta 1.15 (interior), u1 = 4 c +
//     4 pi d; tau_rd = 0.12 xi (100 rho fck)^(1/3), xi = 1 + sqrt(200 / d)
//     <= 2, at least 0.075 / 1.5 xi^(3/2) fck^(1/2); the top ratio is not
//     in the result files, so tau_rd is bounded by its least value and by
//     its value at the ratio's cap of 0.02;
//   - 46.5: Fsd / (u0 d) <= 0.3 fcd at the column's face, u0 = 4 c;
//   - 46.4: the lines of bars round the column, the first within 0.5 d of
//     its face and the next ones a spacing sr apart; the bars of a line
//     give at least Asw = (beta Fsd - 0.75 tau_rd u1 d) sr / (1.5 d fyd),
//     at tau_rd's upper bound (the least Asw any ratio gives) and with
//     fyd of B 400 S (400 / 1.15, under 46.4's cap of 400);
//   - 46.4.2: at 2 d beyond the outermost line the concrete alone carries
//     beta Fsd on uout = 4 c + 2 pi (r + 2 d), at tau_rd's least value;
//   - the bar: the smallest diameter of the job's punching table whose area
//     is at least the line's Asw shared among its bars.
//
// Then the floor program on the same job, from TRABEX: the floor plan with
// the punching items on view and off (the reinforcement view options):
// what differs is the items' ink, found at every bar the file holds, on a
// line of index 255 added to the file (a stretch no reinforcement carries,
// drawn as a line), and nowhere beyond the outermost line; and the
// punching modification deletes the bar clicked: the file holds that
// position empty and every other element as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "datmater.h"
#include "esfpil.h"
#include "fal.h"
#include "fpunz.h"
#include "lcpnz.h"
#include "losa_pilar_interior.h"
#include "losals.h"
#include "obcmb.h"
#include "obramat.h"
#include "obtramo.h"
#include "plat_proceso.h"
#include "pnz_prueba.h"
#include "sesion_ejemplo.h"
#include "sesion_obra_nueva.h"
#include "tabarmlo.h"
#include "vdefobra.h"
#include "velkfrnt.h"
#include "velkio.h"

namespace {

// A line of bars round P5: its distance from the column's outline (the
// least of its bars) and its bars.
struct Linea {
    double r = 1e9;
    std::vector<fpunz_elemento_t> barras;
};

// From the column's 0.30 m square about (4, 4).
double del_pilar(double x, double y)
{
    return std::hypot(std::max(std::fabs(x - 4.0) - 0.15, 0.0), std::max(std::fabs(y - 4.0) - 0.15, 0.0));
}

// The bars of the line nearest to the column.
std::vector<fpunz_elemento_t> primera_linea(const std::vector<fpunz_elemento_t> &barras)
{
    double r0 = 1e9;
    for (const fpunz_elemento_t &b : barras)
        if (b.indDiam < 254) r0 = std::min(r0, del_pilar(b.x, b.y));
    std::vector<fpunz_elemento_t> r;
    for (const fpunz_elemento_t &b : barras)
        if (b.indDiam < 254 && del_pilar(b.x, b.y) < r0 + 0.02) r.push_back(b);
    return r;
}

// The groups of bars of slab k of the punching file, gathered into lines by
// their distance from the column (a line's stretches are groups of their
// own).
std::vector<Linea> lineas_losa(int k)
{
    std::vector<Linea> r;
    int grupos = -1;
    if (!fpunz_selecciona_losa(k, 'L', &grupos) || grupos <= 0) return r;
    std::vector<fpunz_grupo_t> g((size_t)grupos);
    EXPECT_TRUE(fpunz_lee_grupos(g.data(), grupos));
    for (int i = 1; i <= grupos; i++) {
        fpunz_elemento_t *l = nullptr;
        int n = 0;
        EXPECT_TRUE(fpunz_lee_elementos(g.data(), i, &l, &n, NULL));
        double rg = 1e9;
        for (const fpunz_elemento_t *b = l; b != nullptr; b = b->sig) rg = std::min(rg, del_pilar(b->x, b->y));
        if (l == nullptr || l->indDiam == 255) {   // a line, not bars
            fpunz_libera_elementos(l);
            continue;
        }
        auto it = std::find_if(r.begin(), r.end(), [&](const Linea &a) { return std::fabs(a.r - rg) < 0.02; });
        if (it == r.end()) it = r.insert(r.end(), Linea{});
        it->r = std::min(it->r, rg);
        for (const fpunz_elemento_t *b = l; b != nullptr; b = b->sig) it->barras.push_back(*b);
        fpunz_libera_elementos(l);
    }
    std::sort(r.begin(), r.end(), [](const Linea &a, const Linea &b) { return a.r < b.r; });
    return r;
}

// The diameter indices of the installed punching table of code 1, as the
// job takes them (a count, then one index a line).
std::vector<int> tabla_punzonamiento(const std::filesystem::path &fichero)
{
    std::istringstream s(UnidadPrueba::lee(fichero));
    std::string linea;
    std::getline(s, linea);   // the title
    int n = 0;
    s >> n;
    std::getline(s, linea);
    std::vector<int> r;
    for (int i = 0; i < n && std::getline(s, linea); i++) r.push_back(std::atoi(linea.c_str()));
    return r;
}

// Every element of every slab of the job's punching file, in file order.
std::vector<std::vector<fpunz_elemento_t>> elementos_fichero()
{
    std::vector<std::vector<fpunz_elemento_t>> r;
    int n = 0;
    if (!fpunz_abre_fichero(NUEVA, &n, 'L')) return r;
    for (int k = 1; k <= n; k++) {
        r.emplace_back();
        int grupos = 0;
        if (!fpunz_selecciona_losa(k, 'L', &grupos) || grupos <= 0) continue;
        std::vector<fpunz_grupo_t> g((size_t)grupos);
        EXPECT_TRUE(fpunz_lee_grupos(g.data(), grupos));
        for (int i = 1; i <= grupos; i++) {
            fpunz_elemento_t *l = nullptr;
            int ne = 0;
            EXPECT_TRUE(fpunz_lee_elementos(g.data(), i, &l, &ne, NULL));
            for (const fpunz_elemento_t *b = l; b != nullptr; b = b->sig) r.back().push_back(*b);
            fpunz_libera_elementos(l);
        }
    }
    fpunz_cierra_fichero();
    return r;
}

// The pictures differ somewhere in the square of half-side radio about (x, y).
bool difiere(const CapturaPlano &a, const CapturaPlano &b, double x, double y, double radio)
{
    const std::vector<uint32_t> p = a.zona(x, y, radio), q = b.zona(x, y, radio);
    for (size_t i = 0; i < p.size() && i < q.size(); i++)
        if (p[i] != q[i]) return true;
    return false;
}

const int16_t VISTAS = 267, SUBCOMANDOS = 279;

class PunzArmada : public LosaPilarInterior {
protected:
    // TRABEX again on the calculated job, its plan's picture kept; with
    // `sin`, the punching items taken off the view first (the view
    // options' row 13, kept by the program for its next run).
    ResultadoSesion planta(bool sin)
    {
        GuionSesion g;
        if (sin) g.registro(en_menu(0)).menu(28, 24).clic_item(VISTAS, 13).clic_aceptar(VISTAS);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return corre(g, GetParam(), true, true);
    }
};

TEST_P(PunzArmada, ElPilarInteriorSeArmaComoPideElCodigoYLaPlantaDibujaYEditaSusBarras)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(edificio("1.2", "20"), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    ResultadoSesion c = calcula(GetParam());
    EXPECT_EQ(c.codigo, 0) << c.ficheros[ERRORES] << c.ficheros[MENSAJES];
    // every step 0, and nothing the punching step could not reinforce
    ASSERT_EQ(registro(), "drumel/takra,11,/dorvale,0,/noltra,0,/galend,0,/marnek,0,/vestrin,0,/quellin,0,/kirvo,0,"
                          "/kondra,0,/fin,0/")
        << c.ficheros[ERRORES] << c.ficheros[MENSAJES];
    EXPECT_EQ(c.ficheros[MENSAJES].find("Error:"), std::string::npos) << c.ficheros[MENSAJES];

    // fck from the mesh record of LS.pnz, each slab 20 cm
    lc_pnz_cabecera_t cab{};
    std::vector<lc_pnz_losa_t> registros;
    ASSERT_NO_FATAL_FAILURE(pnz_losas(NUEVA, &cab, &registros));
    ASSERT_EQ(cab.norma, 1);
    int losas = 0;
    double fck = 0;
    for (const lc_pnz_losa_t &l : registros) {
        EXPECT_NEAR(l.canto, 0.20, 1e-9);
        fck = 1.5 * lc_pnz_fcd(&l) * 9.80665 / 1000;   // t/m2 to N/mm2
        losas++;
    }
    ASSERT_EQ(losas, 2) << "group 1's mesh and the roof's";
    EXPECT_NEAR(fck, 25, 0.1) << "HA-25";
    const double fcd = fck / 1.5, fyd = 400 / 1.15;

    // Fsd of each floor
    uint16_t nh = 0;
    ASSERT_NO_FATAL_FAILURE(lee_calculada(&nh));
    const pilar_t *p5 = &vdefObra.pilar[4];
    ASSERT_STREQ(p5->ref, "P5");
    ASSERT_EQ(obtramo_num_tramos(p5), 3);
    axiles_t N{};
    FILE *e = esfpil_abre_fichero_esfuerzos(vdefObra.nombre);
    ASSERT_NE(e, nullptr);
    ASSERT_NO_FATAL_FAILURE(axiles(e, nh, p5, &N));
    lc_fclose(e);
    double Fsd[3];
    for (int planta = 0; planta < 3; planta++) {
        double F[2];
        for (int h = 0; h < 2; h++) F[h] = N[planta][1][h] - (planta < 2 ? N[planta + 1][0][h] : 0);
        // the slab's weight and the group's dead load against its live load
        EXPECT_NEAR(F[0] / F[1], (2.5 * 0.20 + 1.2) / 0.2, 0.03 * 8.5) << planta;
        Fsd[planta] = (1.35 * F[0] + 1.5 * F[1]) * 9806.65;   // t to N
    }
    const double FsdLosa[2] = {std::max(Fsd[0], Fsd[1]), Fsd[2]};

    // the top cover of the slab options and the top base bars of each mesh
    tablaArm_t t{};
    tabarmlo_inicializa(&t, 1);
    const double recub = t.recub_losas[0] * 10;   // mm
    tabarmlo_libera_tablas(&t);
    const serie_diametros_t *sup = obra_diametros_sup_losas(&vdefObra, FALSO);
    const serie_diametros_t *punz = obra_diametros_punzonamiento(&vdefObra, FALSO);
    ASSERT_NE(sup, nullptr);
    ASSERT_NE(punz, nullptr);
    double d[2];
    for (int k = 0; k < 2; k++) {
        int nl = 0, nhz = 0, nv = 0;
        ASSERT_TRUE(fal_abre_fichero(NUEVA, k + 1, 'L', &nl, &nhz, &nv, NULL)) << "MA00" << k + 1 << ".ALO";
        double fi = 0;
        for (char HoV : {'H', 'V'}) {
            int i = -1, cada = 0;
            EXPECT_TRUE(fal_armadura_base('L', HoV, 'S', 1, &i, &cada, 'L'));
            ASSERT_GE(i, 0);
            ASSERT_LT(i, sup->numDiams);
            fi += sup->diam[i].diametro_mm / 2;
        }
        fal_cierra_fichero();
        d[k] = 200 - recub - fi;
    }
    const std::vector<int> tabla = tabla_punzonamiento(unidad.en("usr/VELK/CONFIG/PUNZ0100.N01"));
    ASSERT_FALSE(tabla.empty());
    for (int i : tabla) ASSERT_LT(i, punz->numDiams);
    std::vector<double> areaTabla;
    for (int i : tabla) areaTabla.push_back(M_PI * std::pow(punz->diam[i].diametro_mm, 2) / 4);

    int n = 0;
    ASSERT_TRUE(fpunz_abre_fichero(NUEVA, &n, 'L'));
    EXPECT_EQ(n, 2);
    const double c1 = 300;
    for (int k = 0; k < 2; k++) {
        SCOPED_TRACE("losa " + std::to_string(k + 1));
        const double dk = d[k], F = FsdLosa[k];
        const double xi = std::min(2.0, 1 + std::sqrt(200 / dk));
        const double tauMin = 0.075 / 1.5 * std::pow(xi, 1.5) * std::sqrt(fck);
        const double tauMax = std::max(tauMin, 0.12 * xi * std::cbrt(100 * 0.02 * fck));
        const double u1 = 4 * c1 + 4 * M_PI * dk;
        // 46.3: the concrete alone does not suffice, whatever the top ratio
        EXPECT_GT(1.15 * F / (u1 * dk), tauMax) << "Fsd " << F / 1000 << " kN, d " << dk;
        // 46.5: the face of the column does
        EXPECT_LT(F / (4 * c1 * dk), 0.3 * fcd);

        const std::vector<Linea> ls = lineas_losa(k + 1);
        ASSERT_GE(ls.size(), 2u);
        EXPECT_LE(ls[0].r * 1000, 0.5 * dk + 0.01) << "the first line within 0.5 d of the face";
        for (size_t j = 0; j < ls.size(); j++) {
            SCOPED_TRACE("linea " + std::to_string(j + 1));
            const Linea &l = ls[j];
            // the radial spacing to the line before (the first: the next's)
            const double sr = (j > 0 ? l.r - ls[j - 1].r : ls[1].r - ls[0].r) * 1000;
            // 46.5: lines at most 0.75 d apart (the file's coordinates are
            // single floats: a hundredth of a millimetre)
            EXPECT_LE(sr, 0.75 * dk + 0.01);
            const double Asw = (1.15 * F - 0.75 * tauMax * u1 * dk) * sr / (1.5 * dk * fyd);
            double area = 0;
            for (const fpunz_elemento_t &b : l.barras) {
                ASSERT_LT(b.indDiam, punz->numDiams) << b.x << ", " << b.y;
                area += M_PI * std::pow(punz->diam[b.indDiam].diametro_mm, 2) / 4;
            }
            EXPECT_GE(area, Asw) << l.barras.size() << " bars";
            // the smallest entry of the table that carries a bar's share
            const double porBarra = Asw / (double)l.barras.size();
            size_t menor = 0;
            while (menor < areaTabla.size() && areaTabla[menor] < porBarra) menor++;
            ASSERT_LT(menor, tabla.size()) << porBarra << " mm2 a bar";
            for (const fpunz_elemento_t &b : l.barras) EXPECT_EQ(b.indDiam, tabla[menor]) << b.x << ", " << b.y;
        }
        // 46.4.2: beyond the outermost line the concrete carries it alone
        const double uout = 4 * c1 + 2 * M_PI * (ls.back().r * 1000 + 2 * dk);
        EXPECT_LE(1.15 * F / (uout * dk), tauMin) << "outermost line at " << ls.back().r << " m";
    }
    fpunz_cierra_fichero();
    obra_libera(&vdefObra);
    if (HasFailure()) return;

    // ---- the floor program: the items drawn
    // a stretch of index 255 added to both slabs, 0.6 m off the column's
    // face along x: a line, not bars
    const double lineaX = 4.15 + 0.6;
    ASSERT_TRUE(fpunz_abre_fichero(NUEVA, &n, 'R'));
    for (int k = 1; k <= n; k++) {
        int grupos = 0;
        ASSERT_TRUE(fpunz_selecciona_losa(k, 'L', &grupos));
        ASSERT_TRUE(fpunz_nuevo_elemento(grupos + 1));
        for (double y : {3.7, 4.3}) ASSERT_TRUE(fpunz_anyade_barra(grupos + 1, 255, lineaX, y));
    }
    fpunz_cierra_fichero();
    const std::vector<std::vector<fpunz_elemento_t>> antes = elementos_fichero();
    ASSERT_EQ(antes.size(), 2u);
    ASSERT_TRUE(fpunz_abre_fichero(NUEVA, &n, 'L'));
    const std::vector<Linea> ls = lineas_losa(1);
    fpunz_cierra_fichero();
    ASSERT_GE(ls.size(), 2u);

    ResultadoSesion con = planta(false);
    ASSERT_EQ(con.codigo, 0) << con.ficheros[ERRORES] << con.ficheros[MENSAJES];
    CapturaPlano a(con);
    ResultadoSesion sin = planta(true);
    ASSERT_EQ(sin.codigo, 0) << sin.ficheros[ERRORES] << sin.ficheros[MENSAJES];
    CapturaPlano b(sin);
    ASSERT_TRUE(a.leida() && b.leida());
    ASSERT_GT(a.pixeles_metro(), 20.0);
    // Both slabs hold the same bars (the two floors carry the same loads).
    // At this scale a bar's mark of 0.02 m is under two pixels: a line of
    // bars shows as the dashed line that joins them, so a bar at a line's
    // end may fall in a dash's gap; each bar is looked for within 0.07 m,
    // under the 0.12 m between lines, and nothing is drawn halfway between
    // two lines.
    double rMax = 0;
    for (const fpunz_elemento_t &e : antes[0]) {
        if (e.indDiam == 255) continue;
        ASSERT_TRUE(a.dentro(e.x, e.y));
        EXPECT_TRUE(difiere(a, b, e.x, e.y, 0.07)) << "a bar at " << e.x << ", " << e.y;
        rMax = std::max(rMax, del_pilar(e.x, e.y));
    }
    for (size_t j = 1; j < ls.size(); j++) {
        const double m = 0.15 + (ls[j - 1].r + ls[j].r) / 2;
        for (auto [x, y] : {std::pair{4.0 - m, 4.2}, {4.0 + m, 3.8}, {3.8, 4.0 - m}, {4.2, 4.0 + m}})
            EXPECT_FALSE(difiere(a, b, x, y, 0.02)) << "between lines " << j << " and " << j + 1 << " at " << x << ", " << y;
    }
    for (double y : {3.7, 4.0, 4.3}) EXPECT_TRUE(difiere(a, b, lineaX, y, 0.03)) << "the line at y " << y;
    // beyond the outermost line, off the added line, nothing is drawn
    const double fuera = 0.15 + rMax + 0.3;
    for (auto [x, y] : {std::pair{4.0 - fuera, 4.0}, {4.0, 4.0 + fuera}, {4.0, 4.0 - fuera},
                        {4.0 - fuera * M_SQRT1_2, 4.0 - fuera * M_SQRT1_2}, {2.0, 2.0}, {6.0, 6.0}})
        EXPECT_FALSE(difiere(a, b, x, y, 0.05)) << x << ", " << y;

    // ---- the floor program: a bar deleted
    // the bar of the first line nearest to (4.15 + r, 4), clicked with the
    // punching modification's option 3 (its third button), the group saved
    const std::vector<fpunz_elemento_t> primera = primera_linea(antes[0]);
    ASSERT_FALSE(primera.empty());
    const fpunz_elemento_t *elegida = nullptr;
    for (const fpunz_elemento_t &e : primera)
        if (elegida == nullptr || std::hypot(e.x - 4.3, e.y - 4.0) < std::hypot(elegida->x - 4.3, elegida->y - 4.0))
            elegida = &e;
    ASSERT_NE(elegida, nullptr);
    const double ex = elegida->x, ey = elegida->y;
    GuionSesion g;
    g.ventana(-1.0, -1.0, 15.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(1)).menu(8, 39).clic_item(SUBCOMANDOS, 14);
    g.clic_item(-1, 2).clic_en_planta(ex, ey, 1);
    g.registro(en_menu(1)).menu(3, 34);   // the group saved
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion ed = corre(g, GetParam(), true);
    ASSERT_EQ(ed.codigo, 0) << ed.ficheros[ERRORES] << ed.ficheros[MENSAJES];
    const std::vector<std::vector<fpunz_elemento_t>> despues = elementos_fichero();
    ASSERT_EQ(despues.size(), antes.size());
    int cambios = 0;
    for (size_t k = 0; k < antes.size(); k++) {
        ASSERT_EQ(despues[k].size(), antes[k].size()) << "slab " << k + 1;
        for (size_t i = 0; i < antes[k].size(); i++) {
            const fpunz_elemento_t &u = antes[k][i], &v = despues[k][i];
            EXPECT_EQ(v.x, u.x);
            EXPECT_EQ(v.y, u.y);
            if (v.indDiam == u.indDiam) continue;
            cambios++;
            EXPECT_EQ(v.indDiam, 254) << "left an empty position";
            EXPECT_NEAR(v.x, ex, 1e-6);
            EXPECT_NEAR(v.y, ey, 1e-6);
        }
    }
    EXPECT_EQ(cambios, 1);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, PunzArmada, ::testing::Values("headless"));

}   // namespace
