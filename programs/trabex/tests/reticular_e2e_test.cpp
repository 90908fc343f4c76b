// The example job as shipped, calculated once from TRABEX through the
// launcher, and the top bars the slab reinforcement laid over its waffle
// slab (the job's second mesh, MA002.ALO) checked rib by rib against the
// laws it laid them for (LS.ley), along X and along Y:
//   - each rib's law gives, at each of its points, the top steel the rib
//     needs there (cm2 a rib): the larger of the law's quantity and its
//     minimum; wherever it asks for steel, the bars the rib carries there
//     give at least that (the waffle has no top base: its slab record in
//     the bar file says none);
//   - each bar takes the first entry of the job's waffle top table (the
//     installed RETS0100.N01: an entry is bars a rib of one diameter, in
//     the table's order) whose area covers the largest need over the bar's
//     reach, and no smaller entry would: a bar of a grouping (ribs the
//     reinforcement unified) covers the largest need over the grouping's
//     bars.
// The areas are the bars' own, pi fi^2 / 4 a bar, from the diameters of
// the job's top slab series.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "camino_trabex.h"
#include "datmater.h"
#include "fal.h"
#include "losaley.h"
#include "losals.h"
#include "sesion_obra_nueva.h"
#include "vdefobra.h"

namespace {

// A bar line of a rib: its reach along the rib (m), bars a rib and
// diameter index, its grouping (0 none).
struct Barra {
    double s1, s2;
    int barras, indDiam, grupo;
};

// A law point: its place along the rib (m) and the need there (cm2 a rib).
struct Punto {
    double s, necesidad;
};

// A rib of the waffle along HoV: its bars and its law.
struct Nervio {
    char HoV;
    int alin;
    std::vector<Barra> barras;
    std::vector<Punto> ley;
};

// An entry of a waffle table: bars a rib and the diameter index.
struct Entrada {
    int barras, indDiam;
};

uint32_t u32(const uint8_t *b) { return b[0] | b[1] << 8 | b[2] << 16 | (uint32_t)b[3] << 24; }

// The entries of an installed waffle table for a slab of canto mm: a title,
// the count of diameters and one a line, the count of entries and one a
// line: "base bars, base index, bars, index, second bars, second index,
// least depth, greatest depth" (mm).
std::vector<Entrada> tabla_reticular(const std::string &texto, int canto)
{
    std::istringstream s(texto);
    std::string linea;
    std::getline(s, linea);
    int n = 0;
    s >> n;
    std::getline(s, linea);
    for (int i = 0; i < n; i++) std::getline(s, linea);
    s >> n;
    std::getline(s, linea);
    std::vector<Entrada> r;
    for (int i = 0; i < n && std::getline(s, linea); i++) {
        for (char &c : linea)
            if (c == ',') c = ' ';
        std::istringstream l(linea);
        int b0 = 0, i0 = 0, b1 = 0, i1 = 0, b2 = 0, i2 = 0, h0 = 0, h1 = 0;
        l >> b0 >> i0 >> b1 >> i1 >> b2 >> i2 >> h0 >> h1;
        EXPECT_EQ(b0, 0) << "an entry with no base: " << linea;
        EXPECT_EQ(b2, 0) << "an entry of one set: " << linea;
        if (canto >= h0 && canto <= h1) r.push_back({b1, i1});
    }
    return r;
}

class ReticularE2e : public CaminoTrabex {};

TEST_F(ReticularE2e, LasBarrasSuperioresDeLosNerviosCubrenSusLeyesConLaPrimeraEntradaQueBasta)
{
    GuionSesion g = guion_calcula();
    g.cierra().clic_aceptar(-1);
    ResultadoSesion r = corre_lanzador(sesion_guardada(g, "calculo.log"), "headless", true);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    ASSERT_EQ(registro(), "drumel/takra,11,/dorvale,0,/noltra,0,/galend,0,/marnek,0,/vestrin,0,/quellin,0,/kirvo,0,"
                          "/kondra,0,/fin,0/")
        << r.ficheros[MENSAJES];
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA_CAMINO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    dmater_lee_datmater(vdefObra.normaHorm, 1);
    const serie_diametros_t *serie = dmater_serie_diametros_acero(vdef_indice_acero_losas(0, 'S'));
    ASSERT_NE(serie, nullptr);
    const auto area = [&](int barras, int indDiam) {
        return indDiam >= 0 && indDiam < serie->numDiams ? barras * M_PI * std::pow(serie->diam[indDiam].diametro_mm / 10, 2) / 4
                                                        : 0.0;
    };

    // the waffle's mesh data and laws in LS.ley
    lc_fichero_ls_t *ley = lc_abre_fichero_ls(OBRA_CAMINO, "ley", "rb");
    ASSERT_NE(ley, nullptr);
    uint8_t b4[4];
    ASSERT_TRUE(lc_lee_en(ley, 4, b4, 4));   // the second mesh's data
    lc_datos_malla_t dm{};
    ASSERT_TRUE(lc_lee_datos_malla(&dm, ley, u32(b4)));
    EXPECT_EQ(dm.Reti_o_Losa, 'R');
    ASSERT_GE(dm.numdelosas, 1);
    const int canto = (int)std::lround(dm.datos_losa[0].canto * 1000);
    EXPECT_EQ(canto, 300);
    EXPECT_NEAR(dm.cos_alfa, 1, 1e-9) << "the plan's axes: a law's abscissa is x along X and y along Y";

    // its bar file: no top base on the waffle, and its ribs' top bars
    int nl = 0, nh = 0, nv = 0;
    ASSERT_TRUE(fal_abre_fichero(OBRA_CAMINO, 2, 'L', &nl, &nh, &nv, NULL));
    ASSERT_EQ(nh, dm.numAlinsHorz);
    ASSERT_EQ(nv, dm.numAlinsVert);
    for (char HoV : {'H', 'V'}) {
        int fi = -1, cada = -1;
        EXPECT_TRUE(fal_armadura_base('L', HoV, 'S', 1, &fi, &cada, 'R'));
        EXPECT_EQ(cada, 0) << HoV;
    }
    std::vector<Nervio> nervios;
    for (char HoV : {'H', 'V'})
        for (int a = 0; a < (HoV == 'H' ? nh : nv); a++) {
            Nervio n{HoV, a, {}, {}};
            fal_t *lista = NULL;
            int num = 0;
            EXPECT_TRUE(fal_lee_barras_alineacion(a, HoV, 'S', &lista, &num, CIERTO, NULL));
            for (const fal_t *f = lista; f != NULL; f = f->sig) {
                const double u = HoV == 'H' ? f->xgi : f->ygi, v = HoV == 'H' ? f->xgd : f->ygd;
                n.barras.push_back({std::min(u, v), std::max(u, v), f->cada, f->indDiam, f->nAgrupacion});
            }
            fal_libera_barras(lista);
            ASSERT_TRUE(lc_lee_en(ley, dm.posLeyes + 4u * (uint32_t)(HoV == 'H' ? a : nh + a), b4, 4));
            lc_ley_t l{};
            ASSERT_TRUE(lc_lee_ley(&l, ley, u32(b4)));
            for (int t = 0; t < l.numtrozos; t++)
                for (int p = 0; p < l.trozo[t].numpuntos; p++) {
                    const lc_punto_ley_t &q = l.trozo[t].punto[p];
                    const double m = std::max(q.cuanNeg, q.cuanNegMin);
                    if (m > 0) n.ley.push_back({q.abscisa / 100.0, m});
                }
            lc_libera_ley(&l);
            if (!n.barras.empty() || !n.ley.empty()) nervios.push_back(n);
        }
    fal_cierra_fichero();
    lc_libera_datos_malla(&dm);
    lc_cierra_fichero_ls(ley);
    ASSERT_GE(nervios.size(), 10u) << "ribs along X and along Y hog over the columns";

    // every point that asks for top steel is covered by the rib's bars
    const double tol = 0.011;   // bar ends in whole centimetres
    int puntos = 0;
    for (const Nervio &n : nervios)
        for (const Punto &p : n.ley) {
            double dado = 0;
            for (const Barra &b : n.barras)
                if (b.s1 - tol <= p.s && p.s <= b.s2 + tol) dado += area(b.barras, b.indDiam);
            EXPECT_GE(dado, p.necesidad * (1 - 1e-6)) << n.HoV << " " << n.alin << " at " << p.s;
            puntos++;
        }
    EXPECT_GT(puntos, 100);

    // each bar the first entry of the table that covers its largest need
    const std::vector<Entrada> tabla = tabla_reticular(UnidadPrueba::lee(unidad.en("usr/VELK/CONFIG/RETS0100.N01")), canto);
    ASSERT_GE(tabla.size(), 2u);
    for (size_t k = 1; k < tabla.size(); k++)
        ASSERT_GT(area(tabla[k].barras, tabla[k].indDiam), area(tabla[k - 1].barras, tabla[k - 1].indDiam));
    const auto mayor = [](const Nervio &n, const Barra &b) {
        double m = 0;
        for (const Punto &p : n.ley)
            if (b.s1 - 0.011 <= p.s && p.s <= b.s2 + 0.011) m = std::max(m, p.necesidad);
        return m;
    };
    std::map<std::pair<char, int>, double> delGrupo;   // a grouping's largest need
    for (const Nervio &n : nervios)
        for (const Barra &b : n.barras)
            if (b.grupo != 0) delGrupo[{n.HoV, b.grupo}] = std::max(delGrupo[{n.HoV, b.grupo}], mayor(n, b));
    int barras = 0, gruesas = 0;
    for (const Nervio &n : nervios)
        for (const Barra &b : n.barras) {
            SCOPED_TRACE(std::string(1, n.HoV) + " " + std::to_string(n.alin) + " from " + std::to_string(b.s1));
            const double m = b.grupo != 0 ? delGrupo[{n.HoV, b.grupo}] : mayor(n, b);
            size_t e = 0;
            while (e < tabla.size() && area(tabla[e].barras, tabla[e].indDiam) < m * (1 - 1e-6)) e++;
            ASSERT_LT(e, tabla.size()) << m << " cm2 a rib";
            EXPECT_EQ(b.barras, tabla[e].barras) << m << " cm2 a rib";
            EXPECT_EQ(b.indDiam, tabla[e].indDiam) << m << " cm2 a rib";
            barras++;
            gruesas += e > 0;
        }
    EXPECT_GT(gruesas, 0) << "some rib takes more than the table's first entry";
    EXPECT_GT(barras - gruesas, 0) << "and some the first";
}

}   // namespace
