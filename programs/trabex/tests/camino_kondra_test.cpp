// The column design step at the end of the real road, read against the
// solver's own files: the one-way example job without its shear wall is
// calculated by the driver (TAKRA, NOLTRA, GALEND, KIRVO, KONDRA), then a
// column's worst-case sets in EPP are read back and compared with the
// combinations of the code worked by hand from GALEND's forces of each
// hypothesis in EHP:
//   - without seismic action, EHE's persistent combinations over the dead
//     load G, the live load Q and the wind along X and Y (each a solver
//     hypothesis, W+ and W- its two signs): G 1 or 1.35; Q leading 1.5 with
//     one wind at 0.9, or a wind leading 1.5 with Q at 1.05, or neither,
//     each variable action also at its favourable 0 (Q alone at 1.05, a
//     wind alone at 0.9);
//   - with the job's NCSE-94 modal action, the seismic combinations
//     G + psi2 Q +- E as well, E the complete quadratic combination of the
//     modal axial forces (each mode's force times its participation and
//     modal coefficient from the job's participation record, correlations
//     from the same record), worked here from the formula.
// The start set's largest axial force is the hand combination's largest,
// its moments those of the same combination; every vertex of the start set
// is one of the hand combinations (within the envelope's own near-edge
// band, which lays a point by a border on it), or one pushed out along its
// direction where the envelope raised a thin face's vertex to hold a point
// (a span's set shows one); and the column's foot is designed with bars.
// Two spans are designed by hand from those forces: one in compression
// with small moments, whose bars and ties are the code's minimum, and one
// in biaxial bending, whose bars carry every combination by the section
// check and the next smaller ones do not.  With the job's shear wall kept,
// KONDRA's panel results and the wall's design are read against the wind
// by hand and against the floor program's own design of the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "datcalc.h"
#include "datmater.h"
#include "obramat.h"
#include "piezas.h"
#include "armpilar.h"
#include "dimenpil.h"
#include "armado2d.h"
#include "armapan.h"
#include "cpant.h"
#include "dimpan.h"
#include "entpil.h"
#include "array.h"
#include "esfpil.h"
#include "estab.h"
#include "geoobra.h"
#include "lpant.h"
#include "velkbin.h"
#include "vientop.h"
#include "acciones.h"
#include "obcmb.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obrafich.h"
#include "obtramo.h"
#include "pilpesim.h"
#include "plat_proceso.h"
#include "prueba_ejemplo_unidir.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkfrnt.h"
#include "velkio.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const EPP = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.TMP\\EJEMPLO.EPP";
const char *const EHP = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.TMP\\EJEMPLO.EHP";

typedef std::array<double, 3> punto_t;   // N, |Mx|, |My|

struct combinacion_t {
    std::string nombre;
    double N, Mx, My;   // signed combined forces
};

class CaminoKondra : public UnidadTrabex {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadTrabex::TearDown();
    }
    // The variant calculated by the driver from the start to KONDRA;
    // sin_viento takes the job's wind away, its hypotheses and groups made
    // again.
    void calcula(prueba_sismo_unidir_t sismo, bool sin_viento = false, bool con_pantalla = false)
    {
        if (con_pantalla) ASSERT_TRUE(prueba_unidir_ejemplo(OBRA, sismo));
        else ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, sismo));
        if (sin_viento) {
            conf_lee_internacional(NULL);
            obra_crea(&vdefObra, CIERTO, CIERTO);
            vdefObra.nombre = cad_duplica(OBRA);
            ASSERT_TRUE(obra_lee(&vdefObra, NULL));
            vdefObra.viento.viento = VNT_NINGUNO;
            vdefObra.viento.viento_x = vdefObra.viento.viento_y = FALSO;
            obcmb_rehace_hipotesis(&vdefObra);
            obcmb_abre_grupos(&vdefObra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
            datosCalc_t *dc = vdefObra.datosCalc;
            for (auto [tipo, grupo] :
                 {std::pair{CMB_DESPLAZAM, &dc->grupoCmbDesplazam}, {CMB_HORMIGON, &dc->grupoCmbHormigon},
                  {CMB_ACERO_CON, &dc->grupoCmbAceroCon}, {CMB_ACERO_LAM, &dc->grupoCmbAceroLam},
                  {CMB_CIMENTACT, &dc->grupoCmbCimentacT}})
                *grupo = grupocmb_num_grupos(tipo) > 0 ? 1 : 0;
            obcmb_cierra_grupos();
            obra_graba(&vdefObra);
            obra_libera(&vdefObra);
        }
        EntornoPrueba e("VELKTEST", "1");
        ASSERT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/drumel").c_str(), nullptr), 0);
        std::string r;
        for (char c : UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")))
            if (c != '\r') r += c == '\n' ? '/' : c == '\t' ? ',' : c;
        ASSERT_EQ(r, "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/")
            << UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG"))
            << UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"))
            << UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        ASSERT_TRUE(vdefObra.con_resultados);
    }
    const pilar_t *pilar(const char *ref) const
    {
        for (uint16_t i = 0; i < vdefObra.numPilares; i++)
            if (vdefObra.pilar[i].ref != NULL && strcmp(vdefObra.pilar[i].ref, ref) == 0) return &vdefObra.pilar[i];
        return nullptr;
    }
    // GALEND's six values of every front hypothesis at point e of span t.
    std::vector<double> esfuerzos(const pilar_t *p, uint16_t t, uint16_t e) const
    {
        const calc_tramo_t *c = obtramo_calculo(p, t);
        const uint16_t nh = obcmb_numHipFrontTotal(vdefObra.datosCalc);
        std::vector<double> v(6u * nh);
        FILE *f = lc_fopen(EHP, "rb", "camino_kondra", __LINE__);
        EXPECT_TRUE(fr_lee_valores_punto(nh, e, 6, c->numPuntosEsf, c->posEsfuerzos, v.data(), f));
        lc_fclose(f);
        return v;
    }
    // The column's start set as KONDRA wrote it.
    std::vector<punto_t> arranque(const pilar_t *p) const { return conjunto(p->calc->posArranques); }
    // The worst-case set of span t over all its force points.
    std::vector<punto_t> conjunto_tramo(const pilar_t *p, uint16_t t) const
    {
        return conjunto(obtramo_calculo(p, t)->posEnvolventes);
    }
    // The set at byte offset pos of EPP.
    std::vector<punto_t> conjunto(int32_t pos) const
    {
        FILE *f = lc_fopen(EPP, "rb", "camino_kondra", __LINE__);
        lc_fseek(f, pos, SEEK_SET);
        pesimos_t s{};
        EXPECT_TRUE(pilpesim_lee(&s, f));
        lc_fclose(f);
        std::vector<punto_t> v;
        for (uint32_t i = 0; i < s.vertices.numero; i++) v.push_back({s.vertices.lista[i].N, s.vertices.lista[i].Mx, s.vertices.lista[i].My});
        pilpesim_libera(&s);
        return v;
    }
};

// The persistent combinations of EHE over G (0), Q (1) and, con_viento,
// the winds along X (2) and Y (3), components N (0), Mx (4), My (5) of a
// point.
std::vector<combinacion_t> persistentes(const std::vector<double> &h, bool con_viento = true)
{
    std::vector<combinacion_t> c;
    auto suma = [&](const std::string &n, double g, double q, int w, double cw) {
        combinacion_t r{n, 0, 0, 0};
        const int k[3] = {0, 4, 5};
        double *o[3] = {&r.N, &r.Mx, &r.My};
        for (int i = 0; i < 3; i++) {
            *o[i] = g * h[k[i]] + q * h[6 + k[i]];
            if (w >= 0) *o[i] += cw * h[6 * w + k[i]];
        }
        c.push_back(r);
    };
    for (double g : {1.0, 1.35}) {
        const std::string G = g == 1.0 ? "G" : "1.35G";
        suma(G, g, 0, -1, 0);
        suma(G + "+1.5Q", g, 1.5, -1, 0);
        // each variable action at its favourable factor 0 or its own: the
        // wind-leading combination with no wind keeps the live load at 1.05
        if (con_viento) suma(G + "+1.05Q", g, 1.05, -1, 0);
        for (int w : {2, 3})
            for (double s : {1.0, -1.0}) {
                if (!con_viento) continue;
                const std::string W = std::string(s > 0 ? "+" : "-") + (w == 2 ? "Wx" : "Wy");
                suma(G + "+1.5Q" + (s > 0 ? "+" : "-") + "0.9" + W.substr(1), g, 1.5, w, 0.9 * s);
                suma(G + (s > 0 ? "+" : "-") + "0.9" + W.substr(1), g, 0, w, 0.9 * s);
                suma(G + W.substr(0, 1) + "1.5" + W.substr(1), g, 0, w, 1.5 * s);
                suma(G + "+1.05Q" + W.substr(0, 1) + "1.5" + W.substr(1), g, 1.05, w, 1.5 * s);
            }
    }
    return c;
}

// Whether vertex v of a worst-case set is combination c (the envelope's
// near-edge band moves a moment by up to 0.005 of the point's radius in
// its scale, the moments times 10).
bool es_vertice(const punto_t &v, const combinacion_t &c)
{
    const double rc = std::sqrt(c.N * c.N + 100 * (c.Mx * c.Mx + c.My * c.My));
    return std::fabs(v[0] - c.N) <= 6e-3 * rc && std::fabs(v[1] - std::fabs(c.Mx)) <= 6e-4 * rc &&
           std::fabs(v[2] - std::fabs(c.My)) <= 6e-4 * rc;
}

// Whether vertex v lies along the direction of combination c in the
// envelope's scale (within the near-edge band), at a radius from c's own
// up to rmax.
bool en_su_direccion(const punto_t &v, const combinacion_t &c, double rmax)
{
    const double a[3] = {v[0], 10 * v[1], 10 * v[2]}, b[3] = {c.N, 10 * std::fabs(c.Mx), 10 * std::fabs(c.My)};
    const double ra = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]), rb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    if (rb <= 0 || ra < rb * (1 - 1e-9) || ra > rmax * (1 + 1e-6)) return false;
    for (int i = 0; i < 3; i++)
        if (std::fabs(a[i] / ra - b[i] / rb) > 6e-3) return false;
    return true;
}

// Checks a worst-case set against the hand combinations of its force
// points: the largest axial force is the hand one's, with its moments, and
// every vertex is a hand combination or, where the envelope could not hold
// a point on a thin face and raised the radius of the face's vertex until
// it did, such a vertex pushed out along its combination's direction, never
// past the largest radius of the combinations; returns that of the largest
// axial force.
combinacion_t comprueba_conjunto(const std::vector<punto_t> &set, const std::vector<combinacion_t> &mano)
{
    EXPECT_FALSE(set.empty());
    combinacion_t mayor = mano[0];
    for (const combinacion_t &c : mano)
        if (c.N > mayor.N) mayor = c;
    punto_t vmayor = set.empty() ? punto_t{0, 0, 0} : set[0];
    for (const punto_t &v : set)
        if (v[0] > vmayor[0]) vmayor = v;
    EXPECT_NEAR(vmayor[0], mayor.N, 1e-9 * std::fabs(mayor.N)) << mayor.nombre;
    const double r = std::sqrt(mayor.N * mayor.N + 100 * (mayor.Mx * mayor.Mx + mayor.My * mayor.My));
    EXPECT_NEAR(vmayor[1], std::fabs(mayor.Mx), 6e-4 * r) << mayor.nombre;
    EXPECT_NEAR(vmayor[2], std::fabs(mayor.My), 6e-4 * r) << mayor.nombre;
    // every vertex is a combination of the code
    double rmax = 0;
    for (const combinacion_t &c : mano) rmax = std::max(rmax, std::sqrt(c.N * c.N + 100 * (c.Mx * c.Mx + c.My * c.My)));
    for (const punto_t &v : set) {
        bool hallado = false;
        for (const combinacion_t &c : mano) hallado = hallado || es_vertice(v, c) || en_su_direccion(v, c, rmax);
        EXPECT_TRUE(hallado) << "vertice N " << v[0] << " Mx " << v[1] << " My " << v[2] << " de ninguna combinacion";
    }
    return mayor;
}

TEST_F(CaminoKondra, SinSismoElArranqueEsLaCombinacionAManoDeLosEsfuerzosDeGalend)
{
    calcula(PRUEBA_UNIDIR_SIN_SISMO);
    ASSERT_EQ(obcmb_numHipFrontTotal(vdefObra.datosCalc), 4);
    // a corner column and one of the middle line
    for (const char *ref : {"P1", "P2"}) {
        SCOPED_TRACE(ref);
        const pilar_t *p = pilar(ref);
        ASSERT_NE(p, nullptr);
        const std::vector<combinacion_t> mano = persistentes(esfuerzos(p, 0, 0));
        const combinacion_t mayor = comprueba_conjunto(arranque(p), mano);
        // the largest axial force: the dead load at its full factor, the
        // wind that presses the column down leading and the live load
        // accompanying it
        EXPECT_EQ(mayor.nombre.substr(0, 11), "1.35G+1.05Q") << mayor.nombre;
        EXPECT_NE(mayor.nombre.find("1.5W"), std::string::npos) << mayor.nombre;
        EXPECT_GT(mayor.N, 20.0);
        // the foot designed with its bars
        const tramo_result_t *r = obtramo_resultado(p, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->insuficiente);
        EXPECT_GE(r->rr.esq.numBarras, 4);
    }
}

// The largest of component k (Mx 4, My 5) in magnitude over the job's
// seismic combinations G + 0.3 Q +- Ex +- 0.3 Ey and +- 0.3 Ex +- Ey, worked
// by hand: the modal factor of mode m is cx Lx(m) coefModo(x, m) + cy Ly(m)
// coefModo(y, m), the modal values v(m) the mode's force times its factor,
// and the combination's extreme |static| + sqrt(sum rho(i, j) |v(i) v(j)|)
// (the pair of opposite signs gives both signs of the root).
double sismica_a_mano(const std::vector<double> &h, const datosCalc_t *dc, int k)
{
    const uint16_t F = dc->numHipotesisFrontEstaticas, n = dc->numModos;
    const coefParticipacion_t *cp = dc->coefParticipacion;
    const double estatico = std::fabs(h[k] + 0.3 * h[6 + k]);
    double mayor = 0;
    for (const std::array<double, 2> &c : {std::array<double, 2>{1, 0.3}, {1, -0.3}, {0.3, 1}, {-0.3, 1}}) {
        std::vector<double> v(n);
        for (uint16_t m = 0; m < n; m++) {
            const double f = c[0] * cp->datos_modo[m].Lx * cp->hip[0].modo[m].coefModo +
                             c[1] * cp->datos_modo[m].Ly * cp->hip[1].modo[m].coefModo;
            v[m] = h[6 * (F + m) + k] * f;
        }
        double suma = 0;
        for (uint16_t a = 0; a < n; a++)
            for (uint16_t b = 0; b < n; b++) {
                const double rho = a == b ? 1.0 : cp->datos_modo[std::max(a, b)].coef_simultaneidad_modo[std::min(a, b)];
                suma += rho * std::fabs(v[a] * v[b]);
            }
        mayor = std::max(mayor, estatico + std::sqrt(suma));
    }
    return mayor;
}

TEST_F(CaminoKondra, ConSismoModalElArranqueLlevaLaCombinacionCuadraticaDeLosModos)
{
    // without the wind, so that the earthquake governs the moments
    calcula(PRUEBA_UNIDIR_DINAMICO, true);
    const datosCalc_t *dc = vdefObra.datosCalc;
    // two static hypotheses and the job's nine modes, the participation
    // GALEND left in the job, the two directions dynamic
    ASSERT_EQ(dc->numHipotesisFrontEstaticas, 2);
    ASSERT_EQ(dc->numModos, 9);
    ASSERT_EQ(obcmb_numHipRealDinamicas(dc), 2);
    ASSERT_NE(dc->coefParticipacion, nullptr);
    ASSERT_FALSE(estab_hay_ampliacion(dc->estab_global));
    for (const char *ref : {"P1", "P2"}) {
        SCOPED_TRACE(ref);
        const pilar_t *p = pilar(ref);
        ASSERT_NE(p, nullptr);
        const std::vector<double> h = esfuerzos(p, 0, 0);
        const std::vector<punto_t> set = arranque(p);
        ASSERT_FALSE(set.empty());
        const std::vector<combinacion_t> mano = persistentes(h, false);
        for (int c : {1, 2}) {   // Mx, My
            SCOPED_TRACE(c == 1 ? "Mx" : "My");
            double persistente = 0, escrito = 0;
            for (const combinacion_t &x : mano) persistente = std::max(persistente, std::fabs(c == 1 ? x.Mx : x.My));
            for (const punto_t &v : set) escrito = std::max(escrito, v[c]);
            const double sismo = sismica_a_mano(h, dc, c == 1 ? 4 : 5);
            // the earthquake governs the foot's moments, and the set carries
            // its combined value
            EXPECT_GT(sismo, persistente);
            EXPECT_NEAR(escrito, sismo, 1e-6 * sismo);
        }
        const tramo_result_t *r = obtramo_resultado(p, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->insuficiente);
    }
}

// The resultants of one wall level's row of panel nodes (fila), leg lado,
// hypothesis h: the vertical membrane force and the in-plane shear
// integrated along the leg, and the moment of the first about the leg's
// middle, each exactly for the values linear between the nodes.
struct resultantes_t {
    double N, V, M;
};
resultantes_t resultantes(const datosPant_t &d, uint16_t planta, uint16_t fila, uint16_t h)
{
    const double L = std::hypot(d.x2 - d.x1, d.y2 - d.y1);
    const uint16_t n = d.numTriang_x;
    resultantes_t r{0, 0, 0};
    double a[8], b[8];
    lpant_esfuerzos(&d, planta, h, 1.0, d.numHipotesis, fila, 0, a);
    for (uint16_t c = 1; c <= n; c++) {
        lpant_esfuerzos(&d, planta, h, 1.0, d.numHipotesis, fila, c, b);
        const double l = L / n, sa = L * (c - 1) / n - L / 2, sb = sa + l;
        r.N += l * (a[0] + b[0]) / 2;
        r.V += l * (a[2] + b[2]) / 2;
        r.M += l / 6 * ((2 * a[0] + b[0]) * sa + (a[0] + 2 * b[0]) * sb);
        std::copy(b, b + 8, a);
    }
    return r;
}

// The example job's one-way variant with its shear wall P13 (one leg 4.5 m
// along X), no seismic action: KONDRA completes the panel file, designs
// the columns and the wall and saves the job with both results.
//   - The wind along X by hand, the sum of the floors' forces (vnt_cargas_
//     planta), is carried at the foundation by the columns' feet and the
//     wall's foot cut (GALEND's global record of the wall).
//   - KONDRA's panel results at the wall's foot row give the same
//     resultants as that cut: the dead load's axial force, the wind's shear
//     and its overturning moment (within what averaging the triangles'
//     forces at the nodes leaves).
//   - The floor program's design run of the shear walls (the one its
//     calculation row's re-reinforcement calls) reads the same panel file
//     and gives every leg and floor KONDRA's reinforcement.
TEST_F(CaminoKondra, LaPantallaSeDimensionaDesdeSusPanelesYTrabexLosLee)
{
    calcula(PRUEBA_UNIDIR_SIN_SISMO, false, true);
    ASSERT_NE(vdefObra.pantallas, nullptr);
    ASSERT_EQ(vdefObra.pantallas->numGeoUsadas, 1);
    const geoUsada_t &u = vdefObra.pantallas->geoUsada[0];
    const geo_t &tipo = vdefObra.pantallas->geoTipo[u.geoTipo];
    const uint16_t lados = tipo.SegBase.numero, plantas = geo_pantalla(&tipo)->numPlantas;
    ASSERT_EQ(lados, 1);
    ASSERT_NE(u.pantUsada.result, nullptr);
    std::vector<armado2d_t *> de_kondra;
    for (uint16_t k = 0; k < plantas; k++)
        for (uint16_t l = 0; l < lados; l++) {
            const armado2d_t *a = (const armado2d_t *)arr_GetPuntero(u.pantUsada.result->planta[k], l);
            ASSERT_NE(a, nullptr);
            EXPECT_NE(a->errores_criterios, nullptr) << "planta " << k;   // designed
            de_kondra.push_back(armado2d_Duplica(a));
        }

    // the wind along X (front hypothesis 2) at the foundation
    double W = 0;
    for (uint16_t k = 0; k < vdefObra.numPlantas; k++) {
        double vx = 0, vy = 0;
        vnt_cargas_planta(&vdefObra.viento, vdefObra.numPlantas, vdefObra.cotaCim, vdefObra.planta, (uint16_t)(k + 1), &vx, &vy);
        W += vx;
    }
    EXPECT_GT(W, 10.0);
    double columnas = 0;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) columnas -= esfuerzos(&vdefObra.pilar[i], 0, 0)[6 * 2 + 2];
    const uint16_t nh = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    FILE *g = esfpil_abre_fichero_esfuerzos_pantallas(vdefObra.nombre);
    ASSERT_NE(g, nullptr);
    lc_fseek(g, (int32_t)(48u * nh * esfpil_registro_pantalla_inf(&vdefObra, 0, 0)), SEEK_SET);
    std::vector<double> corte(6u * nh);
    for (double &x : corte) x = bin_lee_double(g);
    lc_fclose(g);
    const double pantalla = -corte[6 * 2 + 2];   // the cut's -Qx
    EXPECT_GT(pantalla, 0.2 * W);                // the wall takes its share
    EXPECT_NEAR(columnas + pantalla, W, 1e-6 * W);

    // KONDRA's panel results at the foot row against the cut
    FILE *f = lpant_abre(&vdefObra);
    datosPant_t d{};
    lpant_lee_lado(f, &vdefObra, 0, 0, &d, FALSO, CIERTO, FALSO);
    lc_fclose(f);
    ASSERT_EQ(d.numHipotesis, nh);
    const resultantes_t peso = resultantes(d, 0, 0, 0), viento = resultantes(d, 0, 0, 2);
    EXPECT_NEAR(-peso.N, corte[0], 0.01 * corte[0]);
    EXPECT_NEAR(std::fabs(viento.V), pantalla, 0.02 * pantalla);
    // the cut's Mx: the wind along X bends the wall across X
    EXPECT_NEAR(std::fabs(viento.M), std::fabs(corte[6 * 2 + 4]), 0.03 * std::fabs(corte[6 * 2 + 4]));
    lpant_libera(&d);

    // the floor program's design run of the shear walls, through the
    // walls' design as the floor program registers it, from the same files
    obcmb_abre_grupos(&vdefObra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    const entpil_servicios_t antes = *entpil_servicios();
    entpil_servicios_t sv = antes;
    sv.ARMP_dimensiona_pantalla = ARMP_dimensiona_pantalla;
    entpil_registra_servicios(&sv);
    geoUsada_t &w = vdefObra.pantallas->geoUsada[0];
    cpant_libera_result(&w.pantUsada, geo_pantalla(&tipo));
    ASSERT_EQ(w.pantUsada.result, nullptr);
    dimpan_dimensiona(&vdefObra, NULL, NULL);
    entpil_registra_servicios(&antes);
    obcmb_cierra_grupos();
    ASSERT_NE(w.pantUsada.result, nullptr);
    size_t n = 0;
    for (uint16_t k = 0; k < plantas; k++)
        for (uint16_t l = 0; l < lados; l++, n++) {
            const armado2d_t *a = (const armado2d_t *)arr_GetPuntero(w.pantUsada.result->planta[k], l);
            EXPECT_TRUE(armado2d_iguales(a, de_kondra[n])) << "planta " << k;
        }
    for (armado2d_t *a : de_kondra) armado2d_Libera(a);
}

// Two columns of the calculated one-way variant (no seismic action)
// designed by hand from GALEND's forces: the top span of P5, an inner
// column, in compression with small moments, and the top span of P12, a
// corner, in biaxial bending.  Both 0.30 x 0.30 of HA-25 and B 400 S:
// fcd = 0.9 x 254.84 / 1.5 = 152.9 kp/cm2 (the column reduction),
// fyd = 4077.47 / 1.15 = 3545.6 kp/cm2.  By hand, for each:
//   - the persistent combinations at each of the span's force points from
//     EHP, and the span's worst-case set in EPP holds them (its largest
//     axial force is the hand one's, and every vertex is one of them);
//   - the design forces: buckling length the storey's clear height, 2.5 m
//     (2.7 m on P5's line), slenderness L / (0.30 / sqrt 12) below 35, so
//     no second-order moment; the minimum eccentricity e = max(h / 20,
//     0.02) = 0.02 m raises the larger moment to N e when both lie below;
//   - the code's minimum reinforcement, the largest of 0.004 Ac, 2 x 0.05
//     Ac fcd / fyd and 0.1 N / fyd;
//   - ties of at least 6 mm and a quarter of the bar, spaced at most 15
//     bar diameters, the section's side and 0.30 m.
// P5: the minimum, 3.88 cm2, governs: four bars of 10 mm (3.14 cm2) carry
// every design force but fall short of it, so four of 12 mm (4.52 cm2),
// ties of 6 mm at 0.18 m.  P12: four bars of 12 mm meet the minimum but
// do not carry the heaviest combinations at the span's top (with the
// floor type's own weight over the whole floor, the gravity combinations
// with the live load among them, as well as those with the wind, which
// bend the corner about both axes); four of 16 mm carry every design force
// (armpilar_seccion_resiste), ties of 6 mm at 0.24 m.  The set holds the
// governing case: some of those combinations are vertices of the span's
// worst-case set, the one of largest axial force among them included.
TEST_F(CaminoKondra, DosPilaresSeDisenanComoAMano)
{
    calcula(PRUEBA_UNIDIR_SIN_SISMO);
    dmater_lee_datmater(vdefObra.normaHorm, 1);
    const serie_diametros_t *barras = dmater_serie_diametros_acero(obra_indice_acero_barras_pilares(&vdefObra));
    const serie_diametros_t *estribos = dmater_serie_diametros_acero(obra_indice_acero_estr_pilares(&vdefObra));
    ASSERT_TRUE(barras != nullptr && estribos != nullptr);
    auto mm = [](const serie_diametros_t *s, BYTE i) { return i < s->numDiams ? s->diam[i].diametro_mm : -1.0; };
    auto indice = [&](double d) {
        for (BYTE i = 0; i < barras->numDiams; i++)
            if (barras->diam[i].diametro_mm == d) return i;
        return (BYTE)255;
    };
    const double Ac = 900.0, fcd = 0.9 * 254.84 / 1.5, fyd = 4077.47 / 1.15;   // cm2, kp/cm2
    auto area = [](int n, double d) { return n * M_PI * d * d / 400.0; };       // cm2 of n bars of d mm

    struct {
        const char *ref;
        uint16_t tramo;
        double L;
        bool flexion;     // biaxial bending governs
        double esquina;   // bar diameter, mm
    } casos[] = {
        {"P5", 3, 2.7, false, 12},
        {"P12", 3, 2.5, true, 16},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.ref);
        const pilar_t *p = pilar(k.ref);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(obtramo_num_tramos(p), k.tramo + 1);   // the top span
        const planta_pilar_t *pl = obtramo_planta_pilar(p, k.tramo);
        ASSERT_NEAR(descpiez_hdim_x(pl->pieza), 0.30, 1e-9);
        ASSERT_NEAR(descpiez_hdim_y(pl->pieza), 0.30, 1e-9);
        uint16_t indHorm = 0, indAcero = 0, indHorSup = 0;
        dimenpil_materiales_tramo(&vdefObra, p, k.tramo, &indHorm, &indAcero, &indHorSup);
        ASSERT_NEAR(DatMater.hormigon[indHorm].fck, 254.84, 0.01);
        ASSERT_NEAR(DatMater.acero[indAcero].fyk, 4077.47, 0.01);
        double Lx, Ly, L;
        obtramo_longitudes_pandeo(&vdefObra, p, k.tramo, &Lx, &Ly, &L);
        EXPECT_NEAR(Lx, k.L, 1e-9);
        EXPECT_NEAR(Ly, k.L, 1e-9);
        EXPECT_LT(k.L * std::sqrt(12.0) / 0.30, 35.0);

        // the hand combinations at every force point, and the set
        std::vector<combinacion_t> mano;
        for (uint16_t e = 0; e < obtramo_calculo(p, k.tramo)->numPuntosEsf; e++)
            for (const combinacion_t &c : persistentes(esfuerzos(p, k.tramo, e))) mano.push_back(c);
        const std::vector<punto_t> set = conjunto_tramo(p, k.tramo);
        const combinacion_t mayor = comprueba_conjunto(set, mano);

        // the design forces, the minimum eccentricity applied
        auto de_calculo = [](const combinacion_t &c) {
            combinacion_t d{c.nombre, c.N, std::fabs(c.Mx), std::fabs(c.My)};
            const double m = 0.02 * std::fabs(c.N);
            if (d.Mx < m && d.My < m) (d.Mx <= d.My ? d.My : d.Mx) = m;
            return d;
        };
        auto resiste = [&](double d, const combinacion_t &c) {
            tramo_result_t tr = *obtramo_resultado(p, k.tramo);
            tr.rr.esq.numBarras = 4;
            tr.rr.esq.indDiam = indice(d);
            tr.rr.caraX.numBarras = tr.rr.caraY.numBarras = 0;
            pos_barras_t pos{};
            armpilar_posicion_barras(pl, &tr, barras, estribos, NULL,
                                     vdefObra.datosRes.opcPil->recubrimiento_geometrico_estribos, FALSO, &pos);
            const combinacion_t f = de_calculo(c);
            const int r = armpilar_seccion_resiste(f.N, f.Mx, f.My, indHorm, indAcero, pl, &pos, NULL, NULL, NULL,
                                                   NULL, NULL, NULL, NULL);
            sechorm_libera_pos_barras(&pos);
            return r != 0;
        };

        // the code's minimum
        const double minimo =
            std::max({0.004 * Ac, 2 * 0.05 * Ac * fcd / fyd, 0.1 * mayor.N * 1000 / fyd});
        EXPECT_NEAR(minimo, 3.88, 0.01);
        EXPECT_LT(area(4, 10), minimo);
        EXPECT_GT(area(4, 12), minimo);

        if (!k.flexion) {
            for (const combinacion_t &c : mano) EXPECT_TRUE(resiste(10, c)) << c.nombre;
        } else {
            std::vector<combinacion_t> fallan;
            for (const combinacion_t &c : mano)
                if (!resiste(12, c)) fallan.push_back(de_calculo(c));
            ASSERT_FALSE(fallan.empty());
            const combinacion_t *pesada = &fallan[0];
            for (const combinacion_t &c : fallan)
                if (c.N > pesada->N) pesada = &c;
            auto en_el_conjunto = [&](const combinacion_t &c) {
                for (const punto_t &v : set)
                    if (es_vertice(v, c)) return true;
                return false;
            };
            EXPECT_TRUE(en_el_conjunto(*pesada)) << pesada->nombre;
            bool biaxial = false;
            for (const combinacion_t &c : fallan)
                biaxial = biaxial || (c.nombre.find("W") != std::string::npos && std::min(c.Mx, c.My) >= 0.4 * std::max(c.Mx, c.My));
            EXPECT_TRUE(biaxial);
            for (const combinacion_t &c : mano) EXPECT_TRUE(resiste(16, c)) << c.nombre;
        }

        // the design KONDRA gave the span
        const tramo_result_t *r = obtramo_resultado(p, k.tramo);
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->insuficiente);
        EXPECT_EQ(r->tipoPil, DESCPIEZ_HORMIGON_RECTANGULAR);
        EXPECT_EQ(r->rr.esq.numBarras, 4);
        EXPECT_EQ(mm(barras, r->rr.esq.indDiam), k.esquina);
        EXPECT_EQ(r->rr.caraX.numBarras + r->rr.caraY.numBarras, 0);
        const double estribo = mm(estribos, r->rr.estrR.indDiam);
        EXPECT_EQ(estribo, std::max(6.0, std::ceil(k.esquina / 4)));
        EXPECT_NEAR(r->rr.estrR.separacion, std::min({15 * k.esquina / 1000, 0.30, 0.30}), 1e-9);
    }
}

}  // namespace
