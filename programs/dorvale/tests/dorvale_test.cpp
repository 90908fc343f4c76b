// The slab model step run as the pipeline driver runs it, after the
// pre-processor on the suite's example job: its hand-over read whole, the
// ends 0, 1 and 4, the solver files left as the pre-processor left them
// after every refusal, and the hand-over consumed by a run that ends well.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "acciones.h"
#include "datcalc.h"
#include "lcrechazo.h"
#include "lcretal.h"
#include "velkfrnt.h"
#include "ldib.h"
#include "losacont.h"
#include "losals.h"
#include "datos_losas_prueba.h"
#include "momento_nudo_losa.h"
#include "obra.h"
#include "obrafich.h"
#include "prueba_barras.h"
#include "prueba_cambnud.h"
#include "prueba_sesion.h"
#include "unidad_trabex.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkio.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const PRULOS = "usr/VELK/BRALDEN/PRULOS.TMP";
const char *const CAMBNUD = "usr/VELK/TEMPORAL/CAMBNUD.TMP";
const char *const BARRLOSA = "usr/VELK/TEMPORAL/BARRLOSA.DAT";
const char *const SOLVER[] = {"usr/VELK/FRONT/ELEMENTO.PRV", "usr/VELK/FRONT/NODFIJOS.PRV",
                              "usr/VELK/FRONT/COACC.PRV",    "usr/VELK/FRONT/PARAMETR.PRV",
                              "usr/VELK/FRONT/ELEMENTO.SST", "usr/VELK/FRONT/NODFIJOS.SST",
                              "usr/VELK/FRONT/COACC.SST",    "usr/VELK/FRONT/PARAMETR.SST"};

struct Corrida {
    int codigo;
    std::string salida;   // stdout and stderr
    std::string motivo;   // DORVALE.ERR
};

class Dorvale : public UnidadTrabex {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        EntornoPrueba entorno("VELKTEST", "1");
        ASSERT_EQ(prueba_ejecuta_programa(unidad, TAKRA_PROGRAMA, {EJEMPLO}, {}).codigo, 11);
        obra_graba_ultima_obra(EJEMPLO, CIERTO, FALSO);
        for (const char *s : SOLVER) antes_[s] = toma(s);
        prulos_ = toma(PRULOS);
        cambnud_ = toma(CAMBNUD);
        barrlosa_ = toma(BARRLOSA);
    }
    // TAKRA's hand-over and model back as it wrote them, for another run.
    void repone()
    {
        for (const char *f : SOLVER) UnidadPrueba::escribe(unidad.en(f), antes_[f]);
        UnidadPrueba::escribe(unidad.en(PRULOS), prulos_);
        UnidadPrueba::escribe(unidad.en(CAMBNUD), cambnud_);
        if (barrlosa_ != "<no existe>") UnidadPrueba::escribe(unidad.en(BARRLOSA), barrlosa_);
    }
    std::string toma(const std::string &suite)
    {
        const std::filesystem::path p = unidad.en(suite);
        return std::filesystem::exists(p) ? UnidadPrueba::lee(p) : std::string("<no existe>");
    }
    Corrida corre(const std::string &entorno = "", const std::string &opciones = "",
                  const std::string &programa = DORVALE_PROGRAMA, const char *argumento = " prulos.tmp")
    {
        std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/DORVALE.ERR"));
        const std::string salida = unidad.en("salida.txt").string();
        const std::string orden = "cd '" + unidad.en("").string() + "' && env VELKTEST=1 VELK_VENTANAS=headless " +
                                  entorno + " '" + programa + "' " + opciones + argumento + " > '" + salida + "' 2>&1";
        int r = std::system(orden.c_str());
        Corrida c{WIFEXITED(r) ? WEXITSTATUS(r) : -1, UnidadPrueba::lee(salida), toma("usr/VELK/TEMPORAL/DORVALE.ERR")};
        return c;
    }
    // The building's displacements after the slab model, NOLTRA and GALEND
    // with the environment given: for each hypothesis block of the general
    // structure's file, the DOFs of TAKRA's nodes (numVarEdificio of them).
    std::vector<std::vector<double>> desplazamientos(const std::string &entorno, uint32_t numVarEdificio)
    {
        repone();
        Corrida c = corre(entorno);
        EXPECT_EQ(c.codigo, 0) << entorno << c.salida << c.motivo;
        for (const std::string &p : {std::string(NOLTRA_PROGRAMA), std::string(GALEND_PROGRAMA)}) {
            c = corre("", "", p, "");
            EXPECT_EQ(c.codigo, 0) << p << c.salida;
        }
        front_t f{};
        fr_lee_front(&f, CIERTO, [](const uint16_t *v, FILE *x) -> void * { return datsismo_lee(v, x); });
        const std::string des = toma("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/EJEMPLO.DES");
        const uint32_t numVar = f.NumVar;
        fr_libera_front(&f, [](void **x) { datsismo_libera((datsismo_t **)x); });
        std::vector<std::vector<double>> r;
        const size_t bloque = 8 * (size_t)numVar;
        EXPECT_TRUE(bloque > 0 && des.size() % bloque == 0) << des.size() << " / " << bloque;
        for (size_t b = 0; bloque > 0 && (b + 1) * bloque <= des.size(); b++) {
            std::vector<double> v(numVarEdificio);
            memcpy(v.data(), des.data() + b * bloque, 8 * (size_t)numVarEdificio);
            r.push_back(v);
        }
        return r;
    }
    void sin_tocar(const std::string &que)
    {
        for (const char *s : SOLVER) EXPECT_EQ(toma(s), antes_[s]) << que << ": " << s;
    }
    std::map<std::string, std::string> antes_;
    std::string prulos_, cambnud_, barrlosa_;
};

// The pre-processor's hand-over of the example job read whole: the
// foundation and group 1 without meshes, group 2's solid slab on its two
// storeys, group 3's waffle with its drop panel.
TEST_F(Dorvale, LeeEnteraLaEntregaDelPreprocesadorDeLaObraEjemplo)
{
    conf_lee_internacional(NULL);
    FILE *f = lc_fopen("\\usr\\VELK\\BRALDEN\\PRULOS.TMP", "rt", "prueba", __LINE__);
    lc_opciones_prulos_t o;
    lc_opciones_prulos(&o);
    lc_prulos_t p;
    lc_lee_prulos(f, "PRULOS.TMP", &o, &p);
    lc_fclose(f);
    ASSERT_EQ(p.s_numDeGrupos, 4u);
    EXPECT_EQ(p.nTotalLosas, 3u);
    EXPECT_EQ(p.nLosasQueNoSeCalculan, 0u);
    EXPECT_EQ(p.s_numMallasGrupo, (std::vector<uint16_t>{0, 0, 0, 1, 2}));
    EXPECT_EQ(p.grupos[2].cotaDePlanta, (std::vector<double>{7.0, 10.0}));
    ASSERT_EQ(p.mallas.size(), 2u);
    EXPECT_EQ(p.mallas[0].Reti_o_Losa, 'L');
    EXPECT_EQ(p.mallas[1].Reti_o_Losa, 'R');
    EXPECT_EQ(p.s_numLosasMalla, (std::vector<uint16_t>{0, 1, 3}));
    EXPECT_EQ(p.losas[0].tipo, 'L');
    EXPECT_DOUBLE_EQ(p.losas[0].canto, 0.25);
    EXPECT_EQ(p.losas[1].tipo, 'R');
    EXPECT_EQ(p.losas[2].tipo, 'A');
    EXPECT_EQ(p.losas[2].ultimo_Reticular_leido, 0u);
    // the point load of 2 t of the dead-load hypothesis at (8.25, 7.5)
    ASSERT_EQ(p.losas[0].cargas[0].puntuales.size(), 1u);
    const std::vector<double> &q = p.losas[0].cargas[0].puntuales[0];
    double x, y;
    lc_malla_a_planta(&p.mallas[0], q[1], q[2], &x, &y);
    EXPECT_DOUBLE_EQ(q[0], 2.0);
    EXPECT_NEAR(x, 8.25, 1e-6);
    EXPECT_NEAR(y, 7.5, 1e-6);
    EXPECT_FALSE(p.losas[0].nudos.empty());
}

// A run that ends well appends the slabs to the pre-processor's model and
// rewrites its parameters to count them: every patch a sub-structure after
// the shear-wall panels, its record in PARAMETR.SST and in RETAL.TMP, the
// fixed DOFs the files hold, the bar-node block TAKRA sized kept.  The
// hand-over is consumed, so a second run stops at PRULOS.TMP.
TEST_F(Dorvale, TerminaBienConsumeLaEntregaYUnaSegundaVezSeDetiene)
{
    auto lee_sismo = [](const uint16_t *v, FILE *f) -> void * { return datsismo_lee(v, f); };
    auto libera_sismo = [](void **x) { datsismo_libera((datsismo_t **)x); };
    front_t takra{};
    fr_lee_front(&takra, CIERTO, lee_sismo);
    Corrida c = corre();
    ASSERT_EQ(c.codigo, 0) << c.salida;
    EXPECT_NE(c.salida.find("4 grupos, 2 mallas, 3 losas calculadas"), std::string::npos) << c.salida;
    EXPECT_EQ(c.salida.find("Tama\xA4o del retal"), std::string::npos);   // no RETAL, no line
    front_t f{};
    fr_lee_front(&f, CIERTO, lee_sismo);
    EXPECT_EQ(f.version, 109);
    EXPECT_EQ(f.campo_long, takra.campo_long) << "the bar-node block as TAKRA sized it";
    EXPECT_EQ(f.NumHip, takra.NumHip);
    EXPECT_GT(f.NumVar, takra.NumVar);
    EXPECT_EQ(f.NumVar % 3, 0u);
    EXPECT_GT(f.NumElem, takra.NumElem);
    EXPECT_GE(f.MaxNevab, takra.MaxNevab);
    const std::string nodfijos = toma(SOLVER[1]), coacc = toma(SOLVER[2]);
    EXPECT_EQ(nodfijos.size(), 4u * f.NumGdlFijos);
    EXPECT_EQ(coacc.size(), 8u * f.NumGdlFijos * f.NumHip);
    EXPECT_EQ(nodfijos.substr(0, antes_[SOLVER[1]].size()), antes_[SOLVER[1]]) << "appended to";
    for (size_t i = 0; i + 4 <= nodfijos.size(); i += 4) {
        int32_t g;
        memcpy(&g, nodfijos.data() + i, 4);
        EXPECT_TRUE(g >= 1 && (uint32_t)g <= f.NumVar) << "fixed DOF " << g << " of " << f.NumVar;
    }
    EXPECT_EQ(coacc.substr(antes_[SOLVER[2]].size()), std::string(coacc.size() - antes_[SOLVER[2]].size(), '\0'));
    EXPECT_EQ(toma(SOLVER[0]).substr(0, antes_[SOLVER[0]].size()), antes_[SOLVER[0]]);
    EXPECT_EQ(toma(SOLVER[4]).substr(0, antes_[SOLVER[4]].size()), antes_[SOLVER[4]]);
    EXPECT_GT(f.NumSubEstructuras, takra.NumSubEstructuras);
    EXPECT_EQ(toma(SOLVER[7]).size(), 28u * f.NumSubEstructuras);
    // RETAL.TMP: TAKRA's sub-structures, then each mesh's patch records
    FILE *r = lc_fopen("/usr/VELK/TEMPORAL/RETAL.TMP", "rb", "prueba", __LINE__);
    uint16_t antes = 0;
    ASSERT_EQ(fread(&antes, 2, 1, r), 1u);
    EXPECT_EQ(antes, takra.NumSubEstructuras);
    unsigned retales = 0, mallas = 0;
    for (;;) {
        uint16_t x, y, nuevos;
        lc_nudosretal_t n{};
        const int hay = lc_lee_nudosretal(r, &x, &y, &nuevos, &n);
        if (hay == 1) {
            retales++;
            EXPECT_GT(n.nudosconex, 0) << x << "," << y;
            lc_libera_nudosretal(&n);
        } else if (++mallas == 2) {
            break;
        }
    }
    lc_fclose(r);
    EXPECT_EQ(retales, (unsigned)(f.NumSubEstructuras - takra.NumSubEstructuras));
    EXPECT_EQ(toma("usr/VELK/TEMPORAL/RETALINI.TMP"), "<no existe>");
    EXPECT_NE(toma("usr/VELK/TEMPORAL/BARRAS.000"), "<no existe>");
    EXPECT_NE(toma("usr/VELK/TEMPORAL/BARRAS.001"), "<no existe>");
    fr_libera_front(&f, libera_sismo);
    fr_libera_front(&takra, libera_sismo);
    EXPECT_EQ(toma(PRULOS), "<no existe>");
    EXPECT_EQ(toma("usr/VELK/TEMPORAL/CAMBNUD.TMP"), "<no existe>");
    EXPECT_EQ(toma("usr/VELK/TEMPORAL/SUELTAS.LOS"), "");

    const std::map<std::string, std::string> primera = [&] {
        std::map<std::string, std::string> m;
        for (const char *x : SOLVER) m[x] = toma(x);
        return m;
    }();
    c = corre();
    EXPECT_EQ(c.codigo, 4);
    EXPECT_NE(c.motivo.find("PRULOS.TMP"), std::string::npos) << c.motivo;
    for (const char *x : SOLVER) EXPECT_EQ(toma(x), primera.at(x)) << "second run: " << x;
}

// Without TAKRA's node changes the slabs cannot be matched with the
// building: refused (exit 4) naming CAMBNUD.TMP, nothing touched.
TEST_F(Dorvale, SinCambnudSeDetieneNombrandolo)
{
    std::filesystem::remove(unidad.en(CAMBNUD));
    Corrida c = corre();
    EXPECT_EQ(c.codigo, 4) << c.salida;
    EXPECT_NE(c.motivo.find("CAMBNUD.TMP"), std::string::npos) << c.motivo;
    EXPECT_EQ(toma(PRULOS), prulos_);
    sin_tocar("sin CAMBNUD.TMP");
}

// TAKRA's beam pieces that end on new slab nodes are walked group by group:
// each group takes as many as the file's own grammar gives it (the waffle
// floor's lines of no width among them, now with a section), and the run
// ends well.  A record cut short stops the run naming BARRLOSA.DAT, the
// solver's files untouched and the hand-over kept.
TEST_F(Dorvale, LasBarrasDeVigasDeBarrlosaSeLeenGrupoAGrupo)
{
    conf_lee_internacional(NULL);
    FILE *f = lc_fopen("\\usr\\VELK\\BRALDEN\\PRULOS.TMP", "rt", "prueba", __LINE__);
    lc_opciones_prulos_t o;
    lc_opciones_prulos(&o);
    lc_prulos_t p;
    lc_lee_prulos(f, "PRULOS.TMP", &o, &p);
    lc_fclose(f);
    std::vector<uint16_t> plantas;
    for (uint16_t g = 0; g < p.s_numDeGrupos; g++)
        plantas.push_back((uint16_t)(p.s_numPlantasGrupo[g + 1] - p.s_numPlantasGrupo[g]));
    std::vector<cbn_grupo_t> cg;
    ASSERT_EQ(prueba_lee_cambios_y_barras(cambnud_, barrlosa_, plantas, p.datos.numHipotesisFrontEstaticas,
                                          p.datos.numModos > 0, &cg),
              "");
    ASSERT_EQ(cg.size(), 4u);

    Corrida c = corre();
    ASSERT_EQ(c.codigo, 0) << c.salida << c.motivo;
    size_t conBarras = 0;
    for (size_t g = 0; g < cg.size(); g++) {
        SCOPED_TRACE(g);
        conBarras += cg[g].barras.empty() ? 0 : 1;
        char linea[96];
        snprintf(linea, sizeof linea, "Grupo %u: %u nudos nuevos, %u barras de vigas", (unsigned)(g + 1),
                 (unsigned)cg[g].numNuevos, (unsigned)cg[g].barras.size());
        EXPECT_NE(c.salida.find(linea), std::string::npos) << linea << "\n" << c.salida;
    }
    EXPECT_EQ(conBarras, 2u);   // the solid slab's group and the waffle's
    EXPECT_EQ(toma(BARRLOSA), barrlosa_) << "kept for the solver";

    // the last piece cut in half
    repone();
    std::string corto = barrlosa_;
    const cbn_barra_t &ultima = cg.back().barras.back();
    corto.resize(ultima.inicio + (ultima.fin - ultima.inicio) / 2);
    UnidadPrueba::escribe(unidad.en(BARRLOSA), corto);
    c = corre();
    EXPECT_EQ(c.codigo, 4) << c.salida;
    EXPECT_NE(c.motivo.find("BARRLOSA.DAT"), std::string::npos) << c.motivo;
    EXPECT_EQ(toma(PRULOS), prulos_);
    EXPECT_EQ(toma(BARRLOSA), corto);
    sin_tocar("BARRLOSA.DAT cortado");
}

TEST_F(Dorvale, RetalDaElTamanyoDelRetalORechazaLoQueNoEsUnEnteroDeUnoADieciseis)
{
    Corrida c = corre("RETAL=2");
    ASSERT_EQ(c.codigo, 0) << c.salida;
    EXPECT_NE(c.salida.find("Tama\xA4o del retal = 2x2"), std::string::npos) << c.salida;
    for (const char *v : {"x", "0", "17", "2x"}) {
        repone();
        c = corre(std::string("RETAL=") + v);
        EXPECT_EQ(c.codigo, 1) << v << c.salida;
        EXPECT_NE(c.motivo.find("RETAL"), std::string::npos) << v << ": " << c.motivo;
        EXPECT_EQ(toma(PRULOS), prulos_) << v;
        sin_tocar(v);
    }
}

// The options: /S and -s (the debug level) pass
// silently, another one is shown and ignored; the run ends as without them.
TEST_F(Dorvale, LasOpcionesDesconocidasSeMuestranYSeIgnoran)
{
    Corrida c = corre("", "/S -s");
    ASSERT_EQ(c.codigo, 0) << c.salida;
    EXPECT_EQ(c.salida.find("desconocida"), std::string::npos) << c.salida;
    repone();
    c = corre("", "/X -q");
    ASSERT_EQ(c.codigo, 0) << c.salida;
    EXPECT_NE(c.salida.find("Opci\xA2n desconocida /X"), std::string::npos) << c.salida;
    EXPECT_NE(c.salida.find("Opci\xA2n desconocida -q"), std::string::npos) << c.salida;
    EXPECT_EQ(toma(PRULOS), "<no existe>");
}

// Damaged hand-overs in place of the pre-processor's: each ends with its
// code and its reason, and leaves every file as it was.
TEST_F(Dorvale, UnaEntregaDanyadaTerminaConSuCodigoYNoTocaLosFicherosDelCalculo)
{
    struct caso_t {
        const char *que;
        std::string (*cambia)(std::string);
        int codigo;
        const char *motivo;
    };
    const caso_t casos[] = {
        {"sin FIN", [](std::string t) { return t.substr(0, t.rfind("FIN")); }, 4, "FIN"},
        {"FIN con un blanco", [](std::string t) { return t.replace(t.rfind("FIN"), 3, "FIN "); }, 4, "FIN"},
        {"otro idioma", [](std::string t) { return t.replace(t.find("\r\n") + 2, 1, "7"); }, 4, "idioma"},
        {"otras hipotesis que PARAMETR.PRV",
         [](std::string t) {
             // one hypothesis of kind 1 more, in the counts and the kind lines
             std::vector<std::string> l;
             for (size_t p = 0, q; (q = t.find("\r\n", p)) != std::string::npos; p = q + 2) l.push_back(t.substr(p, q - p));
             const int F = std::stoi(l[2]);
             l[2] = std::to_string(F + 1);
             l[4] = std::to_string(std::stoi(l[4]) + 1);
             l.insert(l.begin() + 7, "1");
             std::string r;
             for (const std::string &x : l) r += x + "\r\n";
             return r;
         },
         4, "PARAMETR.PRV"},
    };
    for (const caso_t &c : casos) {
        UnidadPrueba::escribe(unidad.en(PRULOS), c.cambia(prulos_));
        Corrida r = corre();
        EXPECT_EQ(r.codigo, c.codigo) << c.que << "\n" << r.salida;
        EXPECT_NE(r.motivo.find(c.motivo), std::string::npos) << c.que << ": " << r.motivo;
        sin_tocar(c.que);
        EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/RETAL.TMP"))) << c.que;
    }
}

// Covers that reach a slab's depth: the user's options of the code, exit 1.
TEST_F(Dorvale, LosRecubrimientosQueAlcanzanElCantoTerminanConUno)
{
    std::string t = prulos_;
    // the solid slab's depth 0.25 m becomes 0.02 m
    const size_t p = t.find("\r\n0.250000\r\n");
    ASSERT_NE(p, std::string::npos) << t;
    t.replace(p, 12, "\r\n0.020000\r\n");
    UnidadPrueba::escribe(unidad.en(PRULOS), t);
    Corrida r = corre();
    EXPECT_EQ(r.codigo, 1) << r.salida;
    EXPECT_NE(r.motivo.find("recubrimientos"), std::string::npos) << r.motivo;
    EXPECT_NE(r.motivo.find("grupo 3, malla 1, losa 1"), std::string::npos) << r.motivo;
    sin_tocar("recubrimientos");
}

// The example job's meshes counted by hand from the hand-over's outlines
// (grid units, cells of 1/6 m and 4/15 m, grid origin at -2, -2):
//   mesh 1, limit (1, 1)-(42, 36) on grid nodes: 4 corners and 40 + 40 +
//     34 + 34 side points = 152; solid slab (5, 5)-(35.6, 32): 4 corners
//     (three on a grid line), 30 + 26 + 30 + 26 side crossings = 116 (the
//     pre-processor's node list of that slab has 116 too) and 30 x 26 = 780
//     interior nodes;
//   mesh 2, limit (1, 1)-(30, 27): 4 + 28 + 28 + 25 + 25 = 110; waffle slab,
//     an L round the drop panel, 4 reported corners and 16 + 16 + 19 + 14 +
//     3 + 2 crossings = 74, interior 2 x 16 + 14 x 19 = 298; drop panel
//     (5, 5)-(8.59812, 7.66062): 3 corners, 2 + 3 + 2 + 3 crossings, 2 x 3
//     interior.
// Both slab outlines are 5.75..10.85 x 5.25..9.75 m in plan; the drop
// panel's nodes reach x = 4.95 + 6.59812 x 4/15 = 6.7095 and y = 4.45 +
// 5.66062 x 4/15 = 5.9595.
TEST_F(Dorvale, LosNudosDeLasMallasDeLaObraEjemploContadosAMano)
{
    Corrida c = corre();
    ASSERT_EQ(c.codigo, 0) << c.salida;
    EXPECT_NE(c.salida.find("Malla 1 del grupo 3: 1048 nudos"), std::string::npos) << c.salida;
    EXPECT_NE(c.salida.find("Malla 1 del grupo 4: 501 nudos"), std::string::npos) << c.salida;
    const std::string nod = toma("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/LS.nod");
    const size_t tam = 58 + 8 * 4;   // four static hypotheses
    ASSERT_EQ(nod.size(), 6 + 1549 * tam);
    EXPECT_EQ(nod.substr(0, 6), std::string("\x04\0\0\0\0\0", 6));
    auto f64 = [&](size_t o) {
        double v;
        memcpy(&v, nod.data() + o, 8);
        return v;
    };
    struct Tramo {
        size_t desde, hasta;
        int limite, borde, interior;
        double xmin, xmax, ymin, ymax;
    } tramos[] = {
        {0, 152, 152, 0, 0, 0, 0, 0, 0},
        {152, 1048, 0, 116, 780, 5.75, 10.85, 5.25, 9.75},
        {1048, 1158, 110, 0, 0, 0, 0, 0, 0},
        {1158, 1530, 0, 74, 298, 5.75, 10.85, 5.25, 9.75},
        {1530, 1549, 0, 13, 6, 5.75, 6.7095, 5.25, 5.9595},
    };
    for (const Tramo &t : tramos) {
        int limite = 0, borde = 0, interior = 0;
        double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
        for (size_t n = t.desde; n < t.hasta; n++) {
            const size_t o = 6 + n * tam;
            const char clase = nod[o + 17];
            limite += clase == 'L', borde += clase == 'E', interior += clase == ' ';
            xmin = std::min(xmin, f64(o)), xmax = std::max(xmax, f64(o));
            ymin = std::min(ymin, f64(o + 8)), ymax = std::max(ymax, f64(o + 8));
        }
        EXPECT_EQ(limite, t.limite) << t.desde;
        EXPECT_EQ(borde, t.borde) << t.desde;
        EXPECT_EQ(interior, t.interior) << t.desde;
        if (t.limite != 0) continue;
        EXPECT_NEAR(xmin, t.xmin, 1e-3) << t.desde;
        EXPECT_NEAR(xmax, t.xmax, 1e-3) << t.desde;
        EXPECT_NEAR(ymin, t.ymin, 1e-3) << t.desde;
        EXPECT_NEAR(ymax, t.ymax, 1e-3) << t.desde;
    }
    // the solid slab's dead-load hypothesis carries its one point load of
    // 2 t and its own weight, 2.5 t/m3 x 0.25 m over its 5.10 x 4.50 m
    // outline (no other surface load on it)
    double muerta = 0;
    for (size_t n = 152; n < 1048; n++) muerta += f64(6 + n * tam + 58);
    EXPECT_NEAR(muerta, 2.0 + 2.5 * 0.25 * (10.85 - 5.75) * (9.75 - 5.25), 1e-6);

    // LS.pnz: the head (4 hypotheses, 9 modes, 3 calculated slabs), then
    // 'M' and the solid slab (a 225-byte head, its contour of 4 points of
    // 17 bytes after their count, its nodes 152 to 1048, bounds 4, 4, 35,
    // 32), 'M', the waffle (6 points), the drop panel (4 points), 'F':
    // 8 + 3 + (225 + 70 + 16) + 3 + (225 + 104 + 16) + (225 + 70 + 16) + 1.
    const std::string pnz = toma("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/LS.pnz");
    ASSERT_EQ(pnz.size(), 982u);
    EXPECT_EQ(pnz.substr(0, 8), std::string("\x04\0\x09\0", 4) + pnz.substr(4, 2) + std::string("\x03\0", 2));
    EXPECT_EQ(pnz[8], 'M');
    EXPECT_EQ(pnz.substr(306, 16), std::string("\x98\0\0\0\x18\x04\0\0\x04\0\x04\0\x23\0\x20\0", 16));
    EXPECT_EQ(pnz[322], 'M');
    EXPECT_EQ(pnz.back(), 'F');
}

// The debug level draws each mesh's limits and each slab's contours; level
// 0 writes nothing there.
TEST_F(Dorvale, ElNivelDeSalidaDibujaLimitesYContornos)
{
    Corrida c = corre();
    ASSERT_EQ(c.codigo, 0) << c.salida;
    EXPECT_FALSE(std::filesystem::exists(unidad.en("cad/debug")));
    repone();
    c = corre("", "/S");
    ASSERT_EQ(c.codigo, 0) << c.salida;
    for (const char *f : {"LIM0000", "LIM0001", "GEO0000", "GEO0001", "GEO0002"})
        EXPECT_TRUE(std::filesystem::exists(unidad.en(std::string("cad/debug/EJEMPLO/") + f + ".DXF"))) << f;
    const std::string geo = toma("cad/debug/EJEMPLO/GEO0000.DXF");
    // the solid slab's four sides on the layer of contour 1, kind 'E'
    size_t lineas = 0;
    for (size_t p = 0; (p = geo.find("  0\nLINE\n  8\nC001E\n", p)) != std::string::npos; p++) lineas++;
    EXPECT_EQ(lineas, 4u) << geo;
    EXPECT_NE(geo.find("EOF"), std::string::npos);
    // the matching of each mesh's slab nodes with the building's
    for (const char *f : {"CASADO.000", "CASADO.001"}) {
        const std::string casado = toma(std::string("cad/debug/EJEMPLO/") + f);
        EXPECT_EQ(casado.rfind(std::string("MALLA ") + f[9] + ": OrgX = ", 0), 0u) << f << ": " << casado.substr(0, 80);
        EXPECT_NE(casado.find("NUDOS NUESTROS = "), std::string::npos) << f;
        EXPECT_EQ(casado.find("ERROR"), std::string::npos) << f;
    }
    // the listings of each mesh's nodes and alignments, in the debug
    // folder and not in the working directory
    for (const char *f : {"salidaL.001", "salidaG.001", "salidaL.002", "salidaG.002", "variable.out"}) {
        EXPECT_FALSE(std::filesystem::exists(unidad.en(f))) << f;
        const std::string l = toma(std::string("cad/debug/EJEMPLO/") + f);
        EXPECT_NE(l.find("Num. nudos: "), std::string::npos) << f << ": " << l.substr(0, 80);
        EXPECT_NE(l.find("Alineaciones Vert.: "), std::string::npos) << f;
    }
    EXPECT_NE(toma("cad/debug/EJEMPLO/salidaL.001").find("Area real:"), std::string::npos);
    // every node of the example's meshes gave its load to a bar: the list
    // of those that did not is its title alone
    EXPECT_FALSE(std::filesystem::exists(unidad.en("metidos.out")));
    EXPECT_EQ(toma("cad/debug/EJEMPLO/metidos.out"), "--- NUDOS NO METIDOS ---\n");
    // each mesh's patch bars drawn: one line a bar of its BARRAS file on its
    // patch's layer, the two ends' numbers on the interior or connected layers
    front_t f{};
    fr_lee_front(&f, CIERTO, [](const uint16_t *v, FILE *x) -> void * { return datsismo_lee(v, x); });
    const uint16_t F = f.NumHip;
    fr_libera_front(&f, [](void **x) { datsismo_libera((datsismo_t **)x); });
    for (int m = 0; m < 2; m++) {
        SCOPED_TRACE(m);
        std::vector<BarraLosaPrueba> barras;
        ASSERT_TRUE(lee_barras_losa_prueba(toma("usr/VELK/TEMPORAL/BARRAS.00" + std::to_string(m)), F, &barras));
        ASSERT_FALSE(barras.empty());
        const std::string dxf = toma("cad/debug/EJEMPLO/MALL000" + std::to_string(m) + ".DXF");
        auto cuenta = [&](const std::string &entidad, const std::string &prefijo) {
            size_t n = 0;
            for (size_t p = 0; (p = dxf.find("  0\n" + entidad + "\n  8\n" + prefijo, p)) != std::string::npos; p++) n++;
            return n;
        };
        EXPECT_EQ(cuenta("LINE", "BA"), barras.size());
        EXPECT_EQ(cuenta("TEXT", "IN") + cuenta("TEXT", "CO"), 2 * barras.size());
        EXPECT_GT(cuenta("TEXT", "CO"), 0u);
        EXPECT_NE(dxf.find("EOF"), std::string::npos);
    }
}

// A slab that no grid line crosses inside is refused when its mesh is built:
// exit 1 naming the slab, none of the job's slab files left by the run.
TEST_F(Dorvale, UnaLosaMenorQueUnaCeldaTerminaConUnoYNoDejaNada)
{
    std::string t = prulos_;
    const char *viejo = "5.000000,5.000000,E,1.000000\r\n35.600000,5.000000,E,1.000000\r\n"
                        "35.600000,32.000000,E,1.000000\r\n5.000000,32.000000,E,1.000000\r\n";
    const char *nuevo = "5.200000,5.200000,E,1.000000\r\n5.300000,5.200000,E,1.000000\r\n"
                        "5.300000,5.300000,E,1.000000\r\n5.200000,5.300000,E,1.000000\r\n";
    const size_t p = t.find(viejo);
    ASSERT_NE(p, std::string::npos);
    t.replace(p, strlen(viejo), nuevo);
    UnidadPrueba::escribe(unidad.en(PRULOS), t);
    Corrida r = corre();
    EXPECT_EQ(r.codigo, 1) << r.salida;
    EXPECT_NE(r.motivo.find("demasiado peque"), std::string::npos) << r.motivo;
    EXPECT_NE(r.motivo.find("grupo 3, malla 1, losa 1"), std::string::npos) << r.motivo;
    sin_tocar("losa peque\xA4\x61");
    for (const char *ext : {"ali", "idx", "pnz", "nod", "tmp"})
        EXPECT_FALSE(std::filesystem::exists(unidad.en(std::string("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/LS.") + ext))) << ext;
    EXPECT_EQ(toma(PRULOS), t);
}

// The example job's LS.ali and LS.idx read back through the slab library's
// header and alignment readers and the floor program's mesh reader: 2
// meshes in 4 groups, slabs 0 | 1, 2; the node tables of the two meshes
// 152 | 896 and 110 | 372 | 19 (counted by hand above); every alignment read
// whole with the mesh number at both ends of its record.
TEST_F(Dorvale, LosFicherosDeLosasSeLeenConLosLectoresDeLaBiblioteca)
{
    Corrida c = corre();
    ASSERT_EQ(c.codigo, 0) << c.salida;
    conf_lee_internacional(NULL);
    lc_fichero_ls_t *ali = lc_abre_fichero_ls(EJEMPLO, "ali", "rb");
    lc_fichero_ls_t *idx = lc_abre_fichero_ls(EJEMPLO, "idx", "rb");
    ASSERT_NE(ali, nullptr);
    ASSERT_NE(idx, nullptr);
    lc_datos_losas_t d;
    memset(&d, 0, sizeof d);
    ASSERT_TRUE(lc_lee_datos_losas(ali, idx, &d));
    EXPECT_EQ(d.numHipotesisFrontEstaticas, 4u);
    EXPECT_EQ(d.tamRegistroNudo, 58u + 8u * 4u);
    EXPECT_EQ(d.numDeGrupos, 4u);
    EXPECT_EQ(d.numMallas, 2u);
    EXPECT_EQ(d.numLosas, 3u);
    EXPECT_EQ(std::vector<uint16_t>(d.numMallasGrupo, d.numMallasGrupo + 5), (std::vector<uint16_t>{0, 0, 0, 1, 2}));
    EXPECT_EQ(std::vector<uint32_t>(d.numNudosContMalla, d.numNudosContMalla + 6),
              (std::vector<uint32_t>{0, 152, 1048, 1158, 1530, 1549}));
    // records of the calculated slabs' nodes: 896, then 391; per storey
    // times the group's storeys (2 and 1 of groups 3 and 4)
    EXPECT_EQ(std::vector<uint32_t>(d.primerRegistroMalla, d.primerRegistroMalla + 3),
              (std::vector<uint32_t>{0, 896, 896 + 391}));
    const uint16_t plantas3 = (uint16_t)(d.numPlantasGrupo[3] - d.numPlantasGrupo[2]);
    EXPECT_EQ(plantas3, 2u);
    EXPECT_EQ(d.primerRegistroPlantasMalla[1], 896u * plantas3);
    EXPECT_EQ(std::string(d.seCalculaLosa, 3), "SSS");
    for (uint16_t m = 0; m < 2; m++) {
        uint8_t b[4];
        ASSERT_TRUE(lc_lee_en(idx, 4u + 4u * m, b, 4));
        const uint32_t pos = (uint32_t)(b[0] | b[1] << 8 | b[2] << 16 | (uint32_t)b[3] << 24);
        uint8_t n[2];
        ASSERT_TRUE(lc_lee_en(ali, pos, n, 2));
        EXPECT_EQ(n[0] | n[1] << 8, m);
        uint8_t cuentas[4];
        ASSERT_TRUE(lc_lee_en(ali, pos + 2 + 200, cuentas, 4));
        const uint16_t nH = (uint16_t)(cuentas[0] | cuentas[1] << 8), nV = (uint16_t)(cuentas[2] | cuentas[3] << 8);
        uint32_t p = pos + 206, elementos = 0;
        for (uint32_t a = 0; a < (uint32_t)nH + nV; a++) {
            lc_alineacion_t al;
            memset(&al, 0, sizeof al);
            ASSERT_TRUE(lc_lee_alineacion(ali, p, &al, &p)) << m << " " << a;
            elementos += al.numElems;
            lc_libera_alineacion(&al);
        }
        ASSERT_TRUE(lc_lee_en(ali, p, n, 2));
        EXPECT_EQ(n[0] | n[1] << 8, m);
        // every node stands on its two lines but the crossings off the grid
        // (on one line): mesh 1, the solid slab's side x = 35.6 (26) and its
        // two corners there; mesh 2, the waffle's 16 + 19 + 3 + 2 side
        // crossings and 4 corners, the drop panel's 2 + 3 and 2 corners
        EXPECT_EQ(elementos, m == 0 ? 2u * 1048 - 28 : 2u * 501 - 44 - 7) << m;
        // the floor program's reader takes the same record
        ldib_malla_t *r = ldib_lee_malla(ali, pos, m);
        ASSERT_NE(r, nullptr) << m;
        EXPECT_EQ(r->horizontal->num, nH) << m;
        EXPECT_EQ(r->vertical->num, nV) << m;
        EXPECT_EQ(r->horizontal->elementos[nH] + r->vertical->elementos[nV], elementos) << m;
        EXPECT_NEAR(r->geometria.deltaX, m == 0 ? 1. / 6 : 4. / 15, 1e-6);
        ldib_libera_malla(r);
    }
    lc_libera_datos_losas(&d);
    lc_cierra_fichero_ls(ali);
    lc_cierra_fichero_ls(idx);

    // a new calculation's start takes them with the job's other results
    obra_borra_ficheros_calculo(EJEMPLO);
    for (const char *ext : {"ali", "idx", "pnz", "nod"})
        EXPECT_FALSE(std::filesystem::exists(unidad.en(std::string("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/LS.") + ext))) << ext;
}

// Every load of the example job reaches its slab's nodes whole: per slab
// and hypothesis, the node loads of LS.nod sum to its own load (per cell x
// its area in cells), its point loads, its line loads (value x plan
// length) and its surface loads (per cell x area in cells), worked here
// from the hand-over with the shoelace and the cells' geometry.
TEST_F(Dorvale, CadaCargaDeLaObraEjemploLlegaEnteraASuLosa)
{
    conf_lee_internacional(NULL);
    FILE *f = lc_fopen("\\usr\\VELK\\BRALDEN\\PRULOS.TMP", "rt", "prueba", __LINE__);
    lc_opciones_prulos_t o;
    lc_opciones_prulos(&o);
    lc_prulos_t p;
    lc_lee_prulos(f, "PRULOS.TMP", &o, &p);
    lc_fclose(f);
    Corrida c = corre();
    ASSERT_EQ(c.codigo, 0) << c.salida;
    const std::string nod = toma("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/LS.nod");
    const uint16_t H = p.datos.numHipotesisFrontEstaticas;
    const size_t tam = 58 + 8 * (size_t)H;
    auto area = [](const lc_contorno_prulos_t &k) {
        double a = 0;
        for (size_t i = 0; i < k.size(); i++) {
            const lc_punto_prulos_t &u = k[i], &v = k[(i + 1) % k.size()];
            a += u.x * v.y - v.x * u.y;
        }
        return a / 2;
    };
    // slab node ranges in LS.nod: limits 152 | 896; 110 | 372 | 19
    const size_t desde[3] = {152, 1158, 1530}, hasta[3] = {1048, 1530, 1549};
    int cargas = 0;
    for (uint32_t s = 0; s < 3; s++) {
        const lc_losa_prulos_t &l = p.losas[s];
        const malla_losas_t &m = p.mallas[s == 0 ? 0 : 1];
        double celdas = 0;
        for (const lc_contorno_prulos_t &k : l.contornos) celdas += area(k);
        for (uint16_t h = 0; h < H; h++) {
            double esperado = l.cargaSuperficial[h] * celdas;
            const lc_cargas_hip_t &ch = l.cargas[h];
            for (const auto &q : ch.puntuales) esperado += q[0], cargas++;
            for (const auto &q : ch.lineales) {
                const double u = (q[3] - q[1]) * m.deltaX, v = (q[4] - q[2]) * m.deltaY;
                const double b = (m.beta - m.alfa) * M_PI / 180;
                esperado += q[0] * std::sqrt(u * u + v * v + 2 * u * v * std::cos(b));
                cargas++;
            }
            for (const lc_carga_sup_t &q : ch.superficiales) {
                for (const lc_contorno_prulos_t &k : q.contornos) esperado += q.valor * area(k);
                cargas++;
            }
            double puesto = 0;
            for (size_t n = desde[s]; n < hasta[s]; n++) {
                double v;
                memcpy(&v, nod.data() + 6 + n * tam + 58 + 8 * h, 8);
                puesto += v;
            }
            EXPECT_NEAR(puesto, esperado, 1e-9 * std::max(1.0, std::fabs(esperado))) << "losa " << s << " hip " << h;
        }
    }
    EXPECT_GT(cargas, 0);

    // ... and every node's load goes whole into the patches' bars of its
    // mesh (entered with their sign turned; the job has no loose bar): the
    // solid slab's mesh 0 and the waffle's mesh 1.  A bar along x carries
    // one, two or three thirds of the spacing between lines (deltaY Det),
    // one along y the same of deltaX Det, and its slab's depth.
    EXPECT_EQ(toma("usr/VELK/TEMPORAL/SUELTAS.LOS"), "");
    for (uint32_t m = 0; m < 2; m++) {
        SCOPED_TRACE(m);
        char nombre[40];
        snprintf(nombre, sizeof nombre, "usr/VELK/TEMPORAL/BARRAS.%03u", m);
        std::vector<std::vector<pb_barra_t>> retales;
        ASSERT_EQ(prueba_lee_barras(toma(nombre), H, &retales), "");
        ASSERT_FALSE(retales.empty());
        const malla_losas_t &ml = p.mallas[m];
        size_t barras = 0;
        std::vector<double> suma(H, 0.0);
        for (const auto &r : retales)
            for (const pb_barra_t &b : r) {
                barras++;
                const double t = b.HoV == 'H' ? ml.deltaY * ml.Det : ml.deltaX * ml.Det, veces = b.ancho / t;
                EXPECT_TRUE(std::fabs(veces - std::round(veces)) < 1e-9 && veces > 0.5 && veces < 3.5)
                    << b.HoV << " " << b.nudo1 << "-" << b.nudo2 << ": " << b.ancho;
                EXPECT_TRUE(m == 0 ? b.canto == p.losas[0].canto
                                   : b.canto == p.losas[1].canto || b.canto == p.losas[2].canto)
                    << b.canto;
                EXPECT_GE(b.L, 0.001);
                for (uint16_t h = 0; h < H; h++) {
                    suma[h] += b.origen[h] + b.extremo[h];
                    if (b.un_tercio != 0) suma[h] += b.carga_un_tercio[h] + b.carga_dos_tercios[h];
                }
            }
        EXPECT_GT(barras, 100u);
        for (uint16_t h = 0; h < H; h++) {
            double nudos = 0;
            for (uint32_t s = (m == 0 ? 0 : 1); s < (m == 0 ? 1u : 3u); s++)
                for (size_t n = desde[s]; n < hasta[s]; n++) {
                    double v;
                    memcpy(&v, nod.data() + 6 + n * tam + 58 + 8 * h, 8);
                    nudos += v;
                }
            EXPECT_NEAR(-suma[h], nudos, 1e-9 * std::max(1.0, std::fabs(nudos))) << "hip " << h;
        }
    }
}

}   // namespace

// A value the text readers refuse (no number, or one past its type's range)
// ends the run with 4, its reason in DORVALE.ERR naming the hand-over, and
// leaves the solver files as the pre-processor wrote them.
TEST_F(Dorvale, UnValorQueLosLectoresDeTextoNoAdmitenTerminaConCuatro)
{
    // line 3 is the count of static hypotheses, a 16-bit unsigned value
    std::vector<std::string> l;
    for (size_t p = 0, q; (q = prulos_.find("\r\n", p)) != std::string::npos; p = q + 2) l.push_back(prulos_.substr(p, q - p));
    ASSERT_GT(l.size(), 3u);
    for (const char *v : {"x", "70000", "-1", ""}) {
        std::vector<std::string> m = l;
        m[2] = v;
        std::string t;
        for (const std::string &x : m) t += x + "\r\n";
        UnidadPrueba::escribe(unidad.en(PRULOS), t);
        Corrida r = corre();
        EXPECT_EQ(r.codigo, 4) << v << "\n" << r.salida;
        EXPECT_NE(r.motivo.find("PRULOS.TMP"), std::string::npos) << v << ": " << r.motivo;
        if (std::string(v) == "x" || std::string(v) == "70000") {
            EXPECT_NE(r.motivo.find("Valor que no se puede leer"), std::string::npos) << v << ": " << r.motivo;
            EXPECT_NE(r.motivo.find("l\xA1nea 3"), std::string::npos) << v << ": " << r.motivo;
        }
        EXPECT_EQ(toma(PRULOS), t) << v;
        sin_tocar(v);
        EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/RETAL.TMP"))) << v;
    }
}

// The example job with patches of 1, 2, 4 and 16 cells goes through the
// solver; condensing a patch is exact for the static hypotheses, so every
// node of the building moves alike whatever the patches (within 1e-9 of
// the largest movement of each hypothesis), while the model holds more
// sub-structures the smaller they are.  (The modes are not compared: the
// masses of a patch are condensed onto its external nodes, which is exact
// only for the static loads.)  Patches of one cell hold sub-structures
// without interior DOFs, which the solver condenses too.
TEST_F(Dorvale, LosRetalesSeCondensanSinCambiarLosDesplazamientosDelEdificio)
{
    front_t takra{};
    fr_lee_front(&takra, CIERTO, [](const uint16_t *v, FILE *x) -> void * { return datsismo_lee(v, x); });
    const uint32_t numVar = takra.NumVar;
    const size_t estaticas = takra.NumHip;
    fr_libera_front(&takra, [](void **x) { datsismo_libera((datsismo_t **)x); });
    const std::vector<std::vector<double>> base = desplazamientos("RETAL=4", numVar);
    ASSERT_FALSE(base.empty());
    const size_t sst4 = toma("usr/VELK/FRONT/PARAMETR.SST").size();
    for (const char *r : {"RETAL=1", "RETAL=2", "RETAL=16"}) {
        SCOPED_TRACE(r);
        const std::vector<std::vector<double>> d = desplazamientos(r, numVar);
        const size_t sst = toma("usr/VELK/FRONT/PARAMETR.SST").size();
        if (std::string(r) == "RETAL=16") EXPECT_LT(sst, sst4);
        else EXPECT_GT(sst, sst4);
        ASSERT_EQ(d.size(), base.size());
        ASSERT_GE(base.size(), estaticas);
        for (size_t h = 0; h < estaticas; h++) {
            double mayor = 0;
            for (double x : base[h]) mayor = std::max(mayor, std::fabs(x));
            ASSERT_GT(mayor, 0) << "hypothesis " << h << " moves the building";
            for (size_t i = 0; i < base[h].size(); i++)
                ASSERT_NEAR(d[h][i], base[h][i], 1e-9 * mayor) << "hypothesis " << h << ", DOF " << i + 1;
        }
    }
}

// Refused before anything is committed, each naming its cause, the
// solver's files left as TAKRA wrote them: COEFMULTTOR 0, 1.5 and "x"
// (exit 1), and a PARAMETR.PRV whose bar-node block does not hold three
// values for every bar node of every storey (exit 4).
TEST_F(Dorvale, ElEntornoYUnBloqueDeNudosDeBarraCortoSeRechazanSinTocarElModelo)
{
    for (const char *v : {"0", "1.5", "x"}) {
        repone();
        Corrida c = corre(std::string("COEFMULTTOR=") + v);
        EXPECT_EQ(c.codigo, 1) << v << c.salida;
        EXPECT_NE(c.motivo.find(std::string("COEFMULTTOR = \"") + v + "\""), std::string::npos) << c.motivo;
        EXPECT_EQ(toma(PRULOS), prulos_) << v;
        sin_tocar(v);
    }
    // S, the u32 after the byte the reader sets to 8: byte 2 + 4 + 1 + 4 + 6 + 1
    repone();
    std::string p = antes_[SOLVER[3]];
    uint32_t S;
    memcpy(&S, p.data() + 18, 4);
    ASSERT_GT(S, 3u);
    const uint32_t corto = 3;
    memcpy(&p[18], &corto, 4);
    UnidadPrueba::escribe(unidad.en(SOLVER[3]), p);
    Corrida c = corre();
    EXPECT_EQ(c.codigo, 4) << c.salida;
    EXPECT_NE(c.motivo.find("PARAMETR.PRV reserva 3 valores"), std::string::npos) << c.motivo;
    EXPECT_NE(c.motivo.find("hacen falta " + std::to_string(S)), std::string::npos) << c.motivo;
    EXPECT_EQ(toma(SOLVER[3]), p);
    for (const char *s : SOLVER) {
        if (std::string(s) != SOLVER[3]) {
            EXPECT_EQ(toma(s), antes_[s]) << s;
        }
    }
    EXPECT_EQ(toma(PRULOS), prulos_);
}

// With MALLAVAR the meshes form coarse blocks of 3 x 3 cells: each mesh's
// AGRUPACI file holds 64 bytes a block, its nodes relative to the mesh's
// first slab node (so within the mesh's slab nodes), and the model goes
// through the solver and the slab results step.  Without it every mesh's
// AGRUPACI is empty.
TEST_F(Dorvale, ConMallavarLasMallasFormanBloquesQueElSolverResuelve)
{
    Corrida c = corre();
    ASSERT_EQ(c.codigo, 0) << c.salida << c.motivo;
    EXPECT_EQ(toma("usr/VELK/TEMPORAL/AGRUPACI.000"), "");
    EXPECT_EQ(toma("usr/VELK/TEMPORAL/AGRUPACI.001"), "");
    repone();
    c = corre("MALLAVAR=1");
    ASSERT_EQ(c.codigo, 0) << c.salida << c.motivo;
    EXPECT_NE(c.salida.find("bloques de 3x3 celdas"), std::string::npos) << c.salida;
    size_t bloques = 0;
    for (const char *f : {"usr/VELK/TEMPORAL/AGRUPACI.000", "usr/VELK/TEMPORAL/AGRUPACI.001"}) {
        const std::string a = toma(f);
        ASSERT_EQ(a.size() % 64, 0u) << f;
        bloques += a.size() / 64;
        for (size_t i = 0; i + 4 <= a.size(); i += 4) {
            int32_t n;
            memcpy(&n, a.data() + i, 4);
            EXPECT_GT(n, 0) << f << " byte " << i;
        }
    }
    EXPECT_GT(bloques, 0u);
    const std::string agrupaci[2] = {toma("usr/VELK/TEMPORAL/AGRUPACI.000"), toma("usr/VELK/TEMPORAL/AGRUPACI.001")};
    for (const std::string &p : {std::string(NOLTRA_PROGRAMA), std::string(GALEND_PROGRAMA)}) {
        c = corre("", "", p, "");
        EXPECT_EQ(c.codigo, 0) << p << c.salida;
    }
    // the slab results step takes the coarse cells: each inner node's
    // deflection is the cell's plane through its corner and side nodes
    // (w12 = w4 + w8 - w0 ...), read back from LS.des at the places the
    // slab library gives the cell's node numbers
    c = corre("MALLAVAR=1", "", MARNEK_PROGRAMA, "");
    ASSERT_EQ(c.codigo, 0) << c.salida << toma("usr/VELK/TEMPORAL/MARNEK.ERR");
    lc_datos_losas_t d{};
    ASSERT_TRUE(prueba_lee_datos_losas(EJEMPLO, &d));
    const std::string des = toma("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/LS.des");
    const uint64_t NH = (uint64_t)d.numHipotesisFrontEstaticas + d.numModos;
    EXPECT_EQ(des.size(), (uint64_t)d.primerRegistroPlantasMalla[d.numMallas] * NH * 24);
    size_t vistas = 0;
    for (uint16_t m = 0; m < 2 && m < d.numMallas; m++) {
        uint16_t grupo = 0;
        while (grupo + 1u < d.numDeGrupos && d.numMallasGrupo[grupo + 1] <= m) grupo++;
        for (size_t r = 0; r + 64 <= agrupaci[m].size(); r += 64) {
            int32_t n[16];
            memcpy(n, agrupaci[m].data() + r, 64);
            auto w = [&](int k) {
                double v = 0;
                const uint64_t o = (lc_bloque_nudo_ls(&d, grupo, m, 0, (uint32_t)n[k]) * NH) * 24;
                if (o + 8 <= des.size()) memcpy(&v, des.data() + o, 8);
                return v;
            };
            const int plano[4][4] = {{12, 4, 8, 0}, {13, 5, 10, 1}, {14, 6, 9, 2}, {15, 7, 11, 3}};
            for (const auto &q : plano) {
                const double esperado = w(q[1]) + w(q[2]) - w(q[3]);
                EXPECT_NEAR(w(q[0]), esperado, 1e-12 + 1e-9 * std::fabs(esperado)) << "mesh " << m << ", cell " << r / 64;
                vistas++;
            }
            EXPECT_NE(w(4), 0) << "a third-point node has its deflection";
        }
    }
    lc_libera_datos_losas(&d);
    EXPECT_GT(vistas, 0u);
}

// With MINDLIN_NO (even empty) the slab bars are written without shear
// deformation, and the model goes through the solver: the slabs, stiffer
// without their shear strain, move the building less under the first
// hypothesis than with it.
TEST_F(Dorvale, ConMindlinNoLasBarrasSinCortanteSeResuelven)
{
    front_t takra{};
    fr_lee_front(&takra, CIERTO, [](const uint16_t *v, FILE *x) -> void * { return datsismo_lee(v, x); });
    const uint32_t numVar = takra.NumVar;
    fr_libera_front(&takra, [](void **x) { datsismo_libera((datsismo_t **)x); });
    const std::vector<std::vector<double>> con = desplazamientos("", numVar);
    const std::vector<std::vector<double>> sin = desplazamientos("MINDLIN_NO=", numVar);
    ASSERT_FALSE(con.empty());
    ASSERT_EQ(sin.size(), con.size());
    double mayorCon = 0, mayorSin = 0;
    for (size_t i = 0; i < con[0].size(); i++) {
        mayorCon = std::max(mayorCon, std::fabs(con[0][i]));
        mayorSin = std::max(mayorSin, std::fabs(sin[0][i]));
    }
    EXPECT_GT(mayorSin, 0);
    EXPECT_LT(mayorSin, mayorCon);
}

// The floor program's slab results reader on the example job's real
// result files: after the slab model, the solver and the slab results
// step, every calculated node of both meshes read through ldib_* gives,
// for each floor and static real hypothesis k, the slab results step's
// record of its solver hypothesis indiceH[k] times coefH[k] (the slab
// header's table), for the three displacements and the five forces: the
// two programs address LS.des and LS.esf alike on a job with limit nodes
// and meshes in two floor groups.
TEST_F(Dorvale, ElLectorDeLasPlantasLeeLosResultadosDeLasLosasDelCalculo)
{
    Corrida c = corre();
    ASSERT_EQ(c.codigo, 0) << c.salida << c.motivo;
    for (const std::string &p : {std::string(NOLTRA_PROGRAMA), std::string(GALEND_PROGRAMA), std::string(MARNEK_PROGRAMA)}) {
        c = corre("", "", p, "");
        ASSERT_EQ(c.codigo, 0) << p << c.salida << toma("usr/VELK/TEMPORAL/MARNEK.ERR");
    }

    lc_datos_losas_t d{};
    ASSERT_TRUE(prueba_lee_datos_losas(EJEMPLO, &d));
    const std::string des = toma("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/LS.des"), esf = toma("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/LS.esf");
    const uint64_t NH = (uint64_t)d.numHipotesisFrontEstaticas + d.numModos;
    // the reader opens a job's slab results once the reinforcement step has
    // written its version record, its laws and the node quantities; here
    // they stand written (no law, quantities 0: neither is read)
    ASSERT_TRUE(lc_graba_version_ls(EJEMPLO));
    UnidadPrueba::escribe(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/LS.ley"), "");
    UnidadPrueba::escribe(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/LS.cua"),
                          std::string((size_t)d.primerRegistroMalla[d.numMallas] * 16, '\0'));
    datosCalc_t *participacion = datcalc_crea();   // holds COEFPART.DAT's record for the modal entries
    participacion->numModos = d.numModos, participacion->numDireccionesDinamicas = d.numDireccionesDinamicas;
    participacion->numHipotesisDinamDireccion = d.numHipotesisDinamDireccion;   // what sizes the record it frees
    ASSERT_TRUE(coefpart_lee_fichero(d.numModos, (uint16_t)lc_numHipRealDinamicas(&d),
                                     &participacion->coefParticipacion_calculados, &participacion->coefParticipacion));
    front_t f{};
    fr_lee_front(&f, CIERTO, [](const uint16_t *v, FILE *x) -> void * { return datsismo_lee(v, x); });
    ASSERT_EQ(ldib_abre_ficheros(EJEMPLO, CIERTO, participacion->coefParticipacion), 1);
    const uint16_t NR = ldib_valores_por_planta(), S = d.numHipotesisRealEstaticas;
    ASSERT_GE(NR, S);
    size_t comparados = 0;
    for (uint16_t m = 0; m < d.numMallas; m++) {
        SCOPED_TRACE("mesh " + std::to_string(m));
        uint16_t g = 0;
        while (g + 1u < d.numDeGrupos && d.numMallasGrupo[g + 1] <= m) g++;
        const uint16_t F = (uint16_t)(d.numPlantasGrupo[g + 1] - d.numPlantasGrupo[g]);
        const uint32_t b = (uint32_t)d.numLosasMalla[m] + m, limites = d.numNudosContMalla[b + 1] - d.numNudosContMalla[b];
        const uint32_t nudos = d.primerRegistroMalla[m + 1] - d.primerRegistroMalla[m];
        ASSERT_GT(limites, 0u);
        ASSERT_GT(nudos, 0u);
        for (uint32_t r = 0; r < nudos; r++) {
            const int32_t v = (int32_t)(limites + r);   // the mesh's own number: its limit nodes first
            double *vd = ldib_desplazamientos_nudo(ldib_fichero_desplazamientos(), m, v, ldib_datos_calculo(), (const datsismo_t *)f.sismo);
            double *ve = ldib_esfuerzos_nudo(ldib_fichero_esfuerzos(), m, v, ldib_datos_calculo(), (const datsismo_t *)f.sismo);
            ASSERT_NE(vd, nullptr) << "node " << v;
            ASSERT_NE(ve, nullptr) << "node " << v;
            for (uint16_t p = 0; p < F; p++)
                for (uint16_t k = 0; k < S; k++) {
                    const uint64_t B = lc_bloque_nudo_ls(&d, g, m, p, r) * NH + d.indiceH[k];
                    ASSERT_LE((B + 1) * 24, des.size());
                    ASSERT_LE((B + 1) * 20, esf.size());
                    double w[3];
                    float q[5];
                    memcpy(w, des.data() + B * 24, 24);
                    memcpy(q, esf.data() + B * 20, 20);
                    for (int i = 0; i < 3; i++)
                        ASSERT_EQ(vd[((size_t)p * NR + k) * 3 + i], w[i] * d.coefH[k]) << v << " " << p << " " << k << " " << i;
                    for (int i = 0; i < 5; i++)
                        ASSERT_EQ(ve[((size_t)p * NR + k) * 5 + i], (double)q[i] * d.coefH[k]) << v << " " << p << " " << k << " " << i;
                    comparados++;
                }
            ldib_libera_valores_nudo(vd, ve, NULL);
        }
    }
    EXPECT_GT(comparados, 1000u);
    std::printf("%zu node records of static real hypotheses compared\n", comparados);
    ldib_cierra_ficheros();
    fr_libera_front(&f, [](void **x) { datsismo_libera((datsismo_t **)x); });
    datcalc_libera(participacion);
    lc_libera_datos_losas(&d);
}
