// Plates of known solution through the whole slab road: a slab panel
// handed over as the pre-processor would (testsupport/prueba_placa.h),
// then the slab model, the renumbering, the solver and the slab results
// programs run on the drive as the pipeline driver runs them, and the
// slab's deflections and moments read from the job's slab result files
// beside the engineering figures worked here.
//
// The solver files are the pre-processor's for the suite's example job
// (for its hypotheses, modes and paths); the plate hangs from its own
// restraints only, so the building does not reach it.  The bars are
// written without shear strain (MINDLIN_NO), as thin plates are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "losals.h"
#include "datos_losas_prueba.h"
#include "obra.h"
#include "obrafich.h"
#include "prueba_placa.h"
#include "prueba_sesion.h"
#include "unidad_trabex.h"
#include "velkconf.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const PRULOS = "usr/VELK/BRALDEN/PRULOS.TMP";
const char *const CAMBNUD = "usr/VELK/TEMPORAL/CAMBNUD.TMP";
const char *const BARRLOSA = "usr/VELK/TEMPORAL/BARRLOSA.DAT";
const char *const TMP = "usr/VELK/Q8W/DATOS/EJEMPLO.TMP";
const char *const SOLVER[] = {"usr/VELK/FRONT/ELEMENTO.PRV", "usr/VELK/FRONT/NODFIJOS.PRV",
                              "usr/VELK/FRONT/COACC.PRV",    "usr/VELK/FRONT/PARAMETR.PRV",
                              "usr/VELK/FRONT/ELEMENTO.SST", "usr/VELK/FRONT/NODFIJOS.SST",
                              "usr/VELK/FRONT/COACC.SST",    "usr/VELK/FRONT/PARAMETR.SST"};
const double NU = 0.2;   // the slab bars' plate section

// What the slab result files say of the plate under its loaded hypothesis.
struct Placa {
    double w = 0;          // the largest deflection (m, its size)
    double Mx = 0, My = 0; // the largest sagging moments (t m / m)
    double E = 0;          // the mesh's modulus (t/m2)
    double otras = 0;      // the largest deflection under the other hypotheses
    size_t nudos = 0;
};

class PlacaCamino : public UnidadTrabex {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        EntornoPrueba entorno("VELKTEST", "1");
        ASSERT_EQ(prueba_ejecuta_programa(unidad, TAKRA_PROGRAMA, {EJEMPLO}, {}).codigo, 11);
        obra_graba_ultima_obra(EJEMPLO, CIERTO, FALSO);
        for (const char *s : SOLVER) antes_[s] = toma(s);
        prulos_ = toma(PRULOS);
    }
    std::string toma(const std::string &suite)
    {
        const std::filesystem::path p = unidad.en(suite);
        return std::filesystem::exists(p) ? UnidadPrueba::lee(p) : std::string("<no existe>");
    }
    // Runs a program of the road on the drive; "" when it ends with 0.
    std::string corre(const std::string &programa, const std::string &argumento, const std::string &entorno = "")
    {
        const std::string salida = unidad.en("salida.txt").string();
        const std::string orden = "cd '" + unidad.en("").string() + "' && env VELKTEST=1 VELK_VENTANAS=headless " +
                                  entorno + " '" + programa + "' " + argumento + " > '" + salida + "' 2>&1";
        const int r = std::system(orden.c_str());
        const int codigo = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
        if (codigo == 0) return "";
        std::string motivo;   // the run record's reasons
        for (const auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/TEMPORAL")))
            if (e.path().extension() == ".ERR") motivo += UnidadPrueba::lee(e.path());
        return programa + " " + std::to_string(codigo) + ": " + UnidadPrueba::lee(salida) + motivo;
    }
    // The plate handed over in place of the example's slabs, through the
    // road; its results read from LS.ali, LS.des and LS.esf.
    // todos: w, rx, ry of every node of the first storey under the loaded
    // hypothesis; porPlanta: the same for every storey of every group.
    // hastaSolver: the road stops before the slab results.
    Placa calcula(const PlacaPrueba &p, std::string *error, const std::string &entorno = "",
                  std::vector<double> *todos = nullptr, std::vector<std::vector<double>> *porPlanta = nullptr,
                  bool hastaSolver = false)
    {
        Placa r;
        for (const char *f : SOLVER)
            if (antes_[f] != "<no existe>") UnidadPrueba::escribe(unidad.en(f), antes_[f]);
        // the bar-node block the pre-processor would have sized for the
        // plate's held nodes (S, the u32 at byte 18 of PARAMETR.PRV)
        std::string parametros = antes_[SOLVER[3]];
        uint32_t S = 0;
        if (parametros.size() >= 22) memcpy(&S, parametros.data() + 18, 4);
        if (S < prueba_placa_valores_barra(p)) {
            S = (uint32_t)prueba_placa_valores_barra(p);
            memcpy(&parametros[18], &S, 4);
            UnidadPrueba::escribe(unidad.en(SOLVER[3]), parametros);
        }
        const std::string entrega = prueba_placa_prulos(p, prulos_);
        if (entrega.empty()) return *error = "the pre-processor's hand-over has no head", r;
        UnidadPrueba::escribe(unidad.en(PRULOS), entrega);
        UnidadPrueba::escribe(unidad.en(CAMBNUD), prueba_placa_cambnud(p));
        UnidadPrueba::escribe(unidad.en(BARRLOSA), "");   // no beam inside the slab
        for (const auto &[programa, argumento] : std::vector<std::pair<std::string, std::string>>{
                 {DORVALE_PROGRAMA, "prulos.tmp"}, {NOLTRA_PROGRAMA, ""}, {GALEND_PROGRAMA, ""}, {MARNEK_PROGRAMA, ""}}) {
            if (hastaSolver && programa == MARNEK_PROGRAMA) return r;
            *error = corre(programa, argumento, "MINDLIN_NO= " + entorno);
            if (!error->empty()) return r;
        }
        lc_fichero_ls_t *ali = lc_abre_fichero_ls(EJEMPLO, "ali", "rb"), *idx = lc_abre_fichero_ls(EJEMPLO, "idx", "rb");
        if (ali == nullptr || idx == nullptr) return *error = "no LS.ali or LS.idx", r;
        lc_datos_losas_t d{};
        const bool leida = lc_lee_datos_losas(ali, idx, &d);
        lc_cierra_fichero_ls(ali);
        lc_cierra_fichero_ls(idx);
        if (!leida || d.numMallas != p.grupos) return *error = "the slab header is not the plate's meshes", r;
        const uint64_t NH = (uint64_t)d.numHipotesisFrontEstaticas + d.numModos;
        r.nudos = d.primerRegistroMalla[1];
        // the mesh's record: u16 its number, then its geometry (E at byte 66)
        const std::string sali = toma(std::string(TMP) + "/LS.ali"), sidx = toma(std::string(TMP) + "/LS.idx");
        uint32_t pos = 0;
        if (sidx.size() >= 8) memcpy(&pos, sidx.data() + 4, 4);
        if (sali.size() >= (size_t)pos + 2 + 66 + 8) memcpy(&r.E, sali.data() + pos + 2 + 66, 8);
        const std::string des = toma(std::string(TMP) + "/LS.des"), esf = toma(std::string(TMP) + "/LS.esf");
        for (uint32_t n = 0; n < r.nudos; n++) {
            const uint64_t b = lc_bloque_nudo_ls(&d, 0, 0, 0, n);
            for (uint64_t h = 0; h < NH; h++) {
                double v[3] = {0, 0, 0};
                float e[5] = {0, 0, 0, 0, 0};
                if ((b * NH + h + 1) * 24 > des.size() || (b * NH + h + 1) * 20 > esf.size()) {
                    lc_libera_datos_losas(&d);
                    return *error = "LS.des or LS.esf short", r;
                }
                memcpy(v, des.data() + (b * NH + h) * 24, 24);
                memcpy(e, esf.data() + (b * NH + h) * 20, 20);
                if (h == p.hipotesis && todos != nullptr) todos->insert(todos->end(), v, v + 3);
                if (h != p.hipotesis) {
                    r.otras = std::max(r.otras, std::fabs(v[0]));
                    continue;
                }
                r.w = std::max(r.w, std::fabs(v[0]));
                r.Mx = std::max(r.Mx, (double)e[2]), r.My = std::max(r.My, (double)e[3]);
            }
        }
        if (porPlanta != nullptr)
            for (uint16_t g = 0; g < p.grupos; g++)
                for (uint16_t s = 0; s < p.plantas; s++) {
                    porPlanta->emplace_back();
                    for (uint32_t n = 0; n < d.primerRegistroMalla[g + 1] - d.primerRegistroMalla[g]; n++) {
                        const uint64_t o = (lc_bloque_nudo_ls(&d, g, g, s, n) * NH + p.hipotesis) * 24;
                        double v[3] = {NAN, NAN, NAN};
                        if (o + 24 <= des.size()) memcpy(v, des.data() + o, 24);
                        porPlanta->back().insert(porPlanta->back().end(), v, v + 3);
                    }
                }
        lc_libera_datos_losas(&d);
        return r;
    }
    std::map<std::string, std::string> antes_;
    std::string prulos_;
};

// The simply supported plate a x b under q by Navier's double series,
// with the bending stiffness D both ways and the twisting stiffness H
// (D (w,xxxx + w,yyyy) + 2 H w,xxyy = q): the centre deflection and the
// centre moment across X, -D w,xx (no Poisson coupling).
void navier(double a, double b, double q, double D, double H, double *w, double *Mx)
{
    const double pi = std::acos(-1.0);
    double sw = 0, sm = 0;
    for (int m = 1; m < 400; m += 2)
        for (int n = 1; n < 400; n += 2) {
            const double s = ((m / 2 + n / 2) % 2 == 0) ? 1.0 : -1.0;   // sin(m pi / 2) sin(n pi / 2)
            const double al = m * pi / a, be = n * pi / b;
            const double den = m * n * (D * std::pow(al, 4) + 2 * H * al * al * be * be + D * std::pow(be, 4));
            sw += s / den, sm += s * al * al / den;
        }
    *w = 16 * q / (pi * pi) * sw;
    *Mx = 16 * q / (pi * pi) * D * sm;
}

}   // namespace

// A square plate of side a = 4 m, 0.20 m deep, under q = 1 t/m2 on a grid
// of 16 x 16 cells, simply supported on its four edges.  The grillage's
// bars bend with D = E h^3 / 12 (1 - nu^2) a unit width, with no Poisson
// coupling, and twist with G J, J = b h^3 / 6 (G = E / 2 (1 + nu)): the
// plate they make is the one of twisting stiffness H = (1 - nu) D.  Its
// centre deflection and moments, by Navier's series, within 3 % (the
// grid's own error).  Beside it Timoshenko's table figures for the
// isotropic plate are printed (0.00406 q a^4 / D; 0.0479 / 1.3 = 0.0368
// q a^2 for nu = 0): the grillage is some 11 % softer than those, the
// twisting it lacks (H = 0.8 D): the series gives 0.00452 q a^4 / D and
// 0.0412 q a^2 for it.  The other hypotheses leave the plate still.
TEST_F(PlacaCamino, LaPlacaApoyadaEsLaDeNavierConLaTorsionDeSusBarras)
{
    PlacaPrueba p;
    std::string error;
    const Placa r = calcula(p, &error);
    ASSERT_EQ(error, "");
    ASSERT_GT(r.E, 0);
    EXPECT_EQ(r.nudos, 17u * 17u);
    const double D = r.E * std::pow(p.canto, 3) / (12 * (1 - NU * NU)), a = p.a, q = p.q;
    double w, M, wIso, MIso;
    navier(a, a, q, D, (1 - NU) * D, &w, &M);
    navier(a, a, q, D, D, &wIso, &MIso);
    EXPECT_NEAR(wIso / (q * std::pow(a, 4) / D), 0.00406, 0.000005);   // the series against the table
    EXPECT_NEAR(MIso / (q * a * a), 0.0368, 0.00005);
    std::printf("simply supported square plate: w %.6g (H = (1 - nu) D: %.6g, %+.1f %%; table 0.00406 q a^4 / D: "
                "%.6g, %+.1f %%), Mx %.6g My %.6g (H = (1 - nu) D: %.6g, %+.1f %%; table 0.0368 q a^2: %.6g, %+.1f %%)\n",
                r.w, w, 100 * (r.w / w - 1), wIso, 100 * (r.w / wIso - 1), r.Mx, r.My, M, 100 * (r.Mx / M - 1), MIso,
                100 * (r.Mx / MIso - 1));
    EXPECT_NEAR(r.w, w, 0.03 * w);
    EXPECT_NEAR(r.Mx, M, 0.03 * M);
    EXPECT_NEAR(r.My, M, 0.03 * M);
    EXPECT_LT(r.otras, 1e-12);
}

// The plate's patches are condensed exactly: with patches of 1 cell (every
// node a node of the model: the direct solve), 2, 3, 4 and 5 cells (16
// interior nodes a patch, patches that end inside the slab) every slab
// node's deflection and rotations agree within 1e-9 of the largest.
// (With 8 cells the corner patch holds only held edge nodes and interior
// ones: the slab model refuses it, as it reaches no node of the model.)
TEST_F(PlacaCamino, LosRetalesDeLaPlacaSeCondensanSinCambiarSusDesplazamientos)
{
    PlacaPrueba p;
    std::string error;
    std::vector<double> base;
    calcula(p, &error, "RETAL=1", &base);
    ASSERT_EQ(error, "");
    ASSERT_EQ(base.size(), 17u * 17u * 3u);
    double mayor[3] = {0, 0, 0};
    for (size_t i = 0; i < base.size(); i++) mayor[i % 3] = std::max(mayor[i % 3], std::fabs(base[i]));
    ASSERT_GT(mayor[0], 0);
    ASSERT_GT(mayor[1], 0);
    for (const char *r : {"RETAL=2", "RETAL=3", "RETAL=4", "RETAL=5"}) {
        SCOPED_TRACE(r);
        std::vector<double> v;
        calcula(p, &error, r, &v);
        ASSERT_EQ(error, "");
        ASSERT_EQ(v.size(), base.size());
        for (size_t i = 0; i < v.size(); i++) ASSERT_NEAR(v[i], base[i], 1e-9 * mayor[i % 3]) << "value " << i;
    }
}

// A group of three storeys holds the same plates as three groups of one
// storey: every storey's nodes move as the single plate's (the restraints,
// uses and node shifts of each storey in their place) within 1e-9 of the
// largest value, in both layouts.
TEST_F(PlacaCamino, TresPlantasDeUnGrupoSonTresGruposDeUnaPlanta)
{
    PlacaPrueba p;
    std::string error;
    std::vector<double> una;
    calcula(p, &error, "", &una);
    ASSERT_EQ(error, "");
    double mayor[3] = {0, 0, 0};
    for (size_t i = 0; i < una.size(); i++) mayor[i % 3] = std::max(mayor[i % 3], std::fabs(una[i]));
    for (const auto &[grupos, plantas] : {std::pair<unsigned, unsigned>{1, 3}, {3, 1}}) {
        SCOPED_TRACE(std::to_string(grupos) + " groups of " + std::to_string(plantas));
        p.grupos = grupos, p.plantas = plantas;
        std::vector<std::vector<double>> v;
        calcula(p, &error, "", nullptr, &v);
        ASSERT_EQ(error, "");
        ASSERT_EQ(v.size(), 3u);
        for (size_t k = 0; k < v.size(); k++) {
            ASSERT_EQ(v[k].size(), una.size()) << "storey " << k;
            for (size_t i = 0; i < una.size(); i++)
                ASSERT_NEAR(v[k][i], una[i], 1e-9 * mayor[i % 3]) << "storey " << k << ", value " << i;
        }
    }
}

// The held edges carry the plate's whole load, hypothesis by hypothesis:
// at every held node the support gives back the load the slab model put
// on the node itself and what the bars reaching it bring (the shear a
// unit width in LS.esf times the bar's width, the grid step across it;
// the bars along a held edge have both ends still and bring nothing).
// Their sum is q a b, worked here, and the other hypotheses' 0: the
// solver's displacements and the bars' recovered shears are in
// equilibrium with the loads.  On a plate simply supported on four edges,
// and on one clamped on two, supported on one and free on the fourth
// (whose nodes pass their loads through the bars alone).
TEST_F(PlacaCamino, LasReaccionesDeLosBordesSumanLasCargas)
{
    struct caso {
        const char *que;
        char borde[4];
    } casos[] = {{"SSSS", {'S', 'S', 'S', 'S'}}, {"ESEL", {'E', 'S', 'E', 'L'}}};
    for (const caso &c : casos) {
        SCOPED_TRACE(c.que);
        PlacaPrueba p;
        p.n = 8, p.m = 8;
        std::memcpy(p.borde, c.borde, 4);
        std::string error;
        calcula(p, &error);
        ASSERT_EQ(error, "");
        lc_datos_losas_t d{};
        ASSERT_TRUE(prueba_lee_datos_losas(EJEMPLO, &d));
        const uint64_t NH = (uint64_t)d.numHipotesisFrontEstaticas + d.numModos, NHS = d.numHipotesisFrontEstaticas;
        const uint32_t nudos = d.primerRegistroMalla[1], primero = d.numNudosContMalla[1], tam = d.tamRegistroNudo;
        std::vector<uint64_t> bloque(nudos);
        for (uint32_t r = 0; r < nudos; r++) bloque[r] = lc_bloque_nudo_ls(&d, 0, 0, 0, r);
        lc_libera_datos_losas(&d);
        ASSERT_EQ(nudos, 81u);
        ASSERT_GE(tam, 58u + 8 * NHS);
        // LS.nod: u16 hypotheses, i32 0, then the node records: x, y at 0
        // and 8, the node's load of static hypothesis h at 58 + 8 h
        const std::string nod = toma(std::string(TMP) + "/LS.nod"), esf = toma(std::string(TMP) + "/LS.esf");
        ASSERT_GE(nod.size(), 6 + (uint64_t)(primero + nudos) * tam);
        const double dx = p.a / p.n, dy = p.b / p.m, total = p.q * p.a * p.b;
        auto sostiene = [&](char b) { return b == 'S' || b == 'E'; };
        for (uint64_t h = 0; h < NHS; h++) {
            double cargas = 0, reacciones = 0;
            unsigned sostenidos = 0;
            for (uint32_t r = 0; r < nudos; r++) {
                double x, y, P;
                const char *reg = nod.data() + 6 + (uint64_t)(primero + r) * tam;
                std::memcpy(&x, reg, 8), std::memcpy(&y, reg + 8, 8), std::memcpy(&P, reg + 58 + 8 * h, 8);
                cargas += P;
                const long i = std::lround(x / dx) - 4, j = std::lround(y / dy) - 4;
                ASSERT_TRUE(i >= 0 && i <= (long)p.n && j >= 0 && j <= (long)p.m) << "node " << r << " at " << x << ", " << y;
                const bool sostenido = (j == 0 && sostiene(p.borde[0])) || (i == (long)p.n && sostiene(p.borde[1])) ||
                                       (j == (long)p.m && sostiene(p.borde[2])) || (i == 0 && sostiene(p.borde[3]));
                if (!sostenido) continue;
                sostenidos++;
                ASSERT_LE((bloque[r] * NH + h + 1) * 20, esf.size());
                float e[5];
                std::memcpy(e, esf.data() + (bloque[r] * NH + h) * 20, 20);
                // loads down; the shear of a bar that starts at the node (lying
                // towards higher X or Y) is -V / w at its start and V / w at
                // its end, V the force it hands the support
                const double enX = i == 0 ? 1 : i == (long)p.n ? -1 : 0, enY = j == 0 ? 1 : j == (long)p.m ? -1 : 0;
                reacciones += P - enX * e[0] * dy - enY * e[1] * dx;
            }
            SCOPED_TRACE("hypothesis " + std::to_string(h));
            EXPECT_GT(sostenidos, 0u);
            if (h == p.hipotesis) {
                std::printf("%s: loads %.9g, reactions %.9g (q a b = %g)\n", c.que, cargas, reacciones, total);
                EXPECT_NEAR(std::fabs(cargas), total, 1e-9 * total);
                EXPECT_NEAR(reacciones, cargas, 1e-6 * total);
            } else {
                EXPECT_NEAR(cargas, 0, 1e-12);
                EXPECT_NEAR(reacciones, 0, 1e-9 * total);
            }
        }
    }
}

// The independent recovery (tools/referencias/recupera_losa.py, numpy): it
// reads the mesh's bars that MARNEK keeps from the output level 1, LS.des
// and LS.esf, works every plain bar's end forces from the Euler beam of the
// plate strip, and compares them with LS.esf at every node that one bar
// alone reaches in its direction, shears and moments, within 1e-6.  On a
// plate clamped on its four edges (fixity coefficients 1 everywhere).
TEST_F(PlacaCamino, LaRecuperacionIndependienteDaLosEsfuerzosDeLasBarras)
{
    PlacaPrueba p;
    p.n = 8, p.m = 8;
    std::memcpy(p.borde, "EEEE", 4);
    std::string error;
    const Placa r = calcula(p, &error, "SALIDA=1");
    ASSERT_EQ(error, "");
    ASSERT_GT(r.E, 0);
    lc_datos_losas_t d{};
    ASSERT_TRUE(prueba_lee_datos_losas(EJEMPLO, &d));
    const unsigned NHS = d.numHipotesisFrontEstaticas, NH = NHS + d.numModos;
    lc_libera_datos_losas(&d);
    const std::filesystem::path barras = unidad.en("cad/debug/EJEMPLO/BARRAS.000");
    ASSERT_TRUE(std::filesystem::exists(barras)) << barras;
    char E[64];
    std::snprintf(E, sizeof E, "%.17g", r.E);
    const std::string salida = unidad.en("referencia.txt").string();
    const std::string orden = std::string("'") + PYTHON_REFERENCIA + "' '" + RECUPERA_LOSA + "' '" + barras.string() +
                              "' '" + unidad.en(std::string(TMP) + "/LS.des").string() + "' '" +
                              unidad.en(std::string(TMP) + "/LS.esf").string() + "' --E " + E + " --nh " +
                              std::to_string(NH) + " --nhs " + std::to_string(NHS) + " --sin-cortante > '" + salida +
                              "' 2>&1";
    const int codigo = std::system(orden.c_str());
    const std::string texto = UnidadPrueba::lee(salida);
    std::printf("%s", texto.c_str());
    EXPECT_TRUE(WIFEXITED(codigo) && WEXITSTATUS(codigo) == 0) << texto;
    // the edge nodes of the plate: 4 x 7 across each edge, both values, every hypothesis
    EXPECT_NE(texto.find("valores comparados"), std::string::npos) << texto;
    const size_t n = texto.find("recupera_losa: ");
    ASSERT_NE(n, std::string::npos);
    EXPECT_GE(std::strtoul(texto.c_str() + n + 15, nullptr, 10), 4ul * 7 * 2 * NH) << texto;
}

// MARNEK's node cache: a group of three storeys of one mesh (289 slab
// nodes) worked with the fewest slots the cache takes (16, asked for with
// one byte), with 40 nodes' worth of bytes, and with the whole mesh in
// memory (the default) gives byte for byte the same LS.des, LS.esf, LS.env
// and BARRLOSA.RES: a set let go and read again, or never written back,
// would change them.  With and without the coarse cells of MALLAVAR (whose
// steps ask for sixteen nodes at once).  The closing line gives the slots
// each run had and their hits; a setting that is no number of bytes is
// refused before anything is written.
TEST_F(PlacaCamino, LaCacheDeNudosDaLosMismosFicherosQueLaMallaEntera)
{
    const std::string TEMPORAL = "usr/VELK/TEMPORAL";
    const std::vector<std::string> RESULTADOS = {std::string(TMP) + "/LS.des", std::string(TMP) + "/LS.esf",
                                                 std::string(TMP) + "/LS.env", "usr/VELK/FRONT/BARRLOSA.RES"};
    for (const std::string entorno : {"", "MALLAVAR=1"}) {
        SCOPED_TRACE(entorno);
        PlacaPrueba p;
        p.plantas = 3;
        std::string error;
        calcula(p, &error, entorno, nullptr, nullptr, true);
        ASSERT_EQ(error, "");
        // the work files MARNEK reads and deletes, put back before each run
        std::map<std::string, std::string> trabajo;
        for (const auto &f : std::filesystem::directory_iterator(unidad.en(TEMPORAL)))
            if (f.is_regular_file()) trabajo[f.path().filename().string()] = UnidadPrueba::lee(f.path());
        ASSERT_TRUE(trabajo.count("RETAL.TMP") && trabajo.count("BARRAS.000"));
        if (!entorno.empty()) {
            EXPECT_GT(trabajo["AGRUPACI.000"].size(), 0u) << "no coarse cell";
        }
        lc_datos_losas_t d{};
        ASSERT_TRUE(prueba_lee_datos_losas(EJEMPLO, &d));
        const uint64_t NH = (uint64_t)d.numHipotesisFrontEstaticas + d.numModos;
        const uint32_t nudos = d.primerRegistroMalla[1];
        lc_libera_datos_losas(&d);
        ASSERT_EQ(nudos, 289u);
        struct caso {
            std::string bytes;
            uint32_t huecos;
        };
        const std::vector<caso> casos = {
            {"", nudos}, {"1", 16}, {std::to_string(40 * 64 * 3 * NH), 40}, {std::to_string(40 * 64 * 3 * NH + 63), 40}};
        std::vector<std::string> entera;
        for (const caso &c : casos) {
            SCOPED_TRACE("CACHELOSAS=" + c.bytes);
            for (const auto &[nombre, bytes] : trabajo) UnidadPrueba::escribe(unidad.en(TEMPORAL + "/" + nombre), bytes);
            ASSERT_EQ(corre(MARNEK_PROGRAMA, "", "MINDLIN_NO= CACHELOSAS=" + c.bytes + " " + entorno), "");
            const std::string salida = UnidadPrueba::lee(unidad.en("salida.txt"));
            char linea[128];
            std::snprintf(linea, sizeof linea, "Cach\x82 de nudos: %u de los %u nudos de la mayor malla", c.huecos, nudos);
            const size_t k = salida.find(linea);
            ASSERT_NE(k, std::string::npos) << salida;
            const double aciertos = std::strtod(salida.c_str() + salida.find("), ", k) + 3, nullptr);
            std::printf("%s CACHELOSAS=%s: %u slots, %.1f %% hits\n", entorno.c_str(), c.bytes.c_str(), c.huecos, aciertos);
            if (c.huecos < nudos) {
                EXPECT_LT(aciertos, 100.0);
            }
            std::vector<std::string> ficheros;
            for (const std::string &f : RESULTADOS) ficheros.push_back(toma(f));
            if (entera.empty()) {
                entera = ficheros;
                ASSERT_EQ(entera[0].size(), nudos * 3 * NH * 24);
                continue;
            }
            for (size_t i = 0; i < RESULTADOS.size(); i++) EXPECT_TRUE(ficheros[i] == entera[i]) << RESULTADOS[i];
        }
    }
    // a setting that is no number of bytes: refused, no result file
    for (const char *malo : {"0", "-5", "abc", "12k"}) {
        SCOPED_TRACE(malo);
        for (const std::string &f : RESULTADOS) std::filesystem::remove(unidad.en(f));
        const std::string r = corre(MARNEK_PROGRAMA, "", std::string("CACHELOSAS=") + malo);
        EXPECT_EQ(r.rfind(std::string(MARNEK_PROGRAMA) + " 4: ", 0), 0u) << r;
        EXPECT_NE(r.find(std::string("CACHELOSAS = ") + malo + " no es un n\xA3mero de bytes"), std::string::npos) << r;
        for (const std::string &f : RESULTADOS) EXPECT_FALSE(std::filesystem::exists(unidad.en(f))) << f;
    }
}
