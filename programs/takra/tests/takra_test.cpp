// The pre-processor run as the driver and the launcher run it, on small
// jobs written on the test's drive by the job's and floor's own writers:
// its exit codes, the files it writes and deletes, the kinds of
// programa.cfg, and the calculation records of the job it saves, read back
// by the job reader and checked against the numbering worked by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fichplan.h"
#include "fobra.h"
#include "grabamod.h"
#include "obrafich.h"
#include "obrapath.h"
#include "obtramo.h"
#include "param.h"
#include "pilares.h"
#include "plat_proceso.h"
#include "prueba_modelo.h"
#include "prueba_muro_sotano.h"
#include "murofrnt.h"
#include "velkfrnt.h"
#include "velkstr.h"

namespace {

const char *const OBRA = "\\OBRAS\\PORTICO.Q8E";

struct salida_t {
    int codigo;
    std::string texto;
};

class Takra : public PruebaModelo {
protected:
    void SetUp() override
    {
        PruebaModelo::SetUp();
        // the whole drive the build made: catalogs, materials, settings
        std::error_code ec = unidad.copia_unidad_entera(VELK_UNIDAD_CONSTRUIDA);
        ASSERT_FALSE(ec) << ec.message();
        std::filesystem::create_directories(unidad.en("OBRAS"));
    }

public:
    std::filesystem::path en(const std::string &suite) { return unidad.en(suite); }
    std::string toma(const std::string &suite)
    {
        const std::filesystem::path p = unidad.en(suite);
        return std::filesystem::exists(p) ? UnidadPrueba::lee(p) : std::string("<no existe>");
    }
    // A portal of two 0.30 columns at x = 0 and 5 with a beam on every
    // floor of each group, the foundation group empty.
    void portico(std::initializer_list<uint16_t> plantas)
    {
        grupos(plantas);
        const uint16_t gpf = obra()->numGrupos;
        const uint16_t a = columna(0, 0, gpf), b = columna(5, 0, gpf);
        grupos_.assign(gpf + 1u, nullptr);
        grupos_[0] = planta_de_grupo(0);
        for (uint16_t g = 1; g <= gpf; g++) {
            grupos_[g] = planta_de_grupo(g);
            std::vector<prueba_extremo_t> e = {en_planta(a, 0, 0), en_planta(b, 5, 0)};
            viga(seccion(VPLANA, 0.30, 0.50), {e[0], e[1]});
        }
    }
    // The job and its floor groups written by their writers.
    void graba()
    {
        hipotesis();
        vdefObra.nombre = cad_duplica(OBRA);
        vdefObra.titulo_1 = cad_duplica("PORTICO");
        obra_graba(&vdefObra);
        for (uint16_t g = 0; g < grupos_.size(); g++) ASSERT_TRUE(fpl_graba_planta(g, grupos_[g])) << "grupo " << g;
    }
    salida_t corre(std::vector<std::string> args)
    {
        EntornoPrueba e1("VELKTEST", "1");
        EntornoPrueba e2("VELK_VENTANAS", "headless");
        const std::string salida = unidad.en("salida.txt").string();
        std::string linea = std::string("exec '") + TAKRA_PROGRAMA + "'";
        for (const std::string &a : args) linea += " '" + a + "'";
        linea += " >'" + salida + "' 2>&1";
        const char *argv[] = {"-c", linea.c_str(), nullptr};
        salida_t s;
        s.codigo = plat_proceso_ejecuta("/bin/sh", argv);
        s.texto = UnidadPrueba::lee(salida);
        // the reason of a failed step is in the error list
        const std::filesystem::path err = unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST");
        if (std::filesystem::exists(err)) {
            s.texto += UnidadPrueba::lee(err);
            std::filesystem::remove(err);
        }
        return s;
    }
    // The job as its reader reads it, in a record of the test's own.
    void lee(obra_t *o)
    {
        obra_crea(o, CIERTO, FALSO);
        o->nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(o, NULL));
    }
    std::vector<planta_uni_t *> grupos_;
};

const char *const FRONT = "usr/VELK/FRONT/";
const char *const CARPETA = "OBRAS/PORTICO.TMP/";

}   // namespace

// The whole job: the model's files with the job's result paths, the old
// result set gone and the job's other files kept, and the records the job
// keeps, read back by the job reader: with the numbering level by level
// (part, then the columns' nodes: level 0 is 1, 2, 3; level 1 is 4, 5, 6)
// and three force points a span, column A's span starts at value 0 and
// column B's at 18.
TEST_F(Takra, LaObraEnteraSeCalculaConSusRegistros)
{
    portico({1});
    graba();
    std::filesystem::create_directories(en(CARPETA));
    for (const char *ext : {"EHP", "EPG", "DES", "DSS", "DEP", "DEQ", "MUR", "EPP", "DPP"})
        UnidadPrueba::escribe(en(std::string(CARPETA) + "PORTICO." + ext), "viejo");
    UnidadPrueba::escribe(en(std::string(CARPETA) + "NOTAS.TXT"), "de la obra");
    // an earlier job's slab hand-over: a job without mesh slabs leaves none
    for (const char *f : {"usr/VELK/BRALDEN/PRULOS.TMP", "usr/VELK/TEMPORAL/CAMBNUD.TMP", "usr/VELK/TEMPORAL/BARRLOSA.DAT"}) {
        std::filesystem::create_directories(en(f).parent_path());
        UnidadPrueba::escribe(en(f), "viejo");
    }

    const salida_t s = corre({OBRA});
    ASSERT_EQ(s.codigo, 0) << s.texto;
    for (const char *f : {"usr/VELK/BRALDEN/PRULOS.TMP", "usr/VELK/TEMPORAL/CAMBNUD.TMP", "usr/VELK/TEMPORAL/BARRLOSA.DAT"})
        EXPECT_FALSE(std::filesystem::exists(en(f))) << f;
    for (const char *ext : {"EHP", "EPG", "DES", "DSS", "DEP", "DEQ", "MUR", "EPP", "DPP"})
        EXPECT_FALSE(std::filesystem::exists(en(std::string(CARPETA) + "PORTICO." + ext))) << ext;
    EXPECT_EQ(toma(std::string(CARPETA) + "NOTAS.TXT"), "de la obra");
    for (const char *f : {"ELEMENTO.PRV", "NODFIJOS.PRV", "COACC.PRV", "PARAMETR.PRV"})
        EXPECT_TRUE(std::filesystem::exists(en(std::string(FRONT) + f))) << f;
    const std::string listado = toma(std::string(CARPETA) + "MODELO.LST");
    EXPECT_NE(listado.find("MODELO: 6 numeros, 18 variables, 2 pilares, 1 barras, 9 gdl fijos\r\n"), std::string::npos)
        << listado;

    front_t p{};
    fr_lee_front(&p, CIERTO, mod_lee_sismo);
    EXPECT_EQ(p.NumVar, 18u);
    EXPECT_EQ(p.NumElem, 3u);   // two spans, one bar
    EXPECT_EQ(p.NumGdlFijos, 9u);
    EXPECT_EQ(p.NumEsfuerzos, 36u + 15u);   // three points of six values a span, three of five on the beam
    char *ehp = opath_fichero_obra_tmp(OBRA, ".EHP");
    ASSERT_NE(p.pathEsfuerzos, nullptr);
    EXPECT_STREQ(p.pathEsfuerzos, ehp);
    char *leido = fr_path_esfuerzos_prv(mod_lee_sismo, mod_destruye_sismo);
    EXPECT_STREQ(leido, ehp);
    cad_libera(leido);
    cad_libera(ehp);
    fr_libera_front(&p, mod_destruye_sismo);

    obra_t o{};
    lee(&o);
    ASSERT_TRUE(o.calculada);
    ASSERT_NE(o.calcCim, nullptr);
    ASSERT_NE(o.grupo[0].calc, nullptr);
    EXPECT_EQ(o.calcCim->valor[0], 1u);
    EXPECT_EQ(o.calcCim->valor[1], 3u);
    EXPECT_EQ(o.grupo[0].calc->valor[0], 4u);
    EXPECT_EQ(o.grupo[0].calc->valor[2], 2u);   // the spans arriving at level 1
    EXPECT_EQ(o.grupo[0].calc->valor[3], 1u);
    struct esperado_t {
        uint32_t nudo, parte;
        int32_t pos;
    };
    const esperado_t esperado[] = {{2, 1, 0}, {3, 1, 18}};
    for (uint16_t i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        const pilar_t &pi = o.pilar[i];
        ASSERT_NE(pi.calc, nullptr);
        EXPECT_EQ(pi.calc->entero_1, esperado[i].nudo);
        EXPECT_EQ(pi.calc->entero_2, esperado[i].parte);
        EXPECT_EQ(pi.calc->posArranques, -1);
        const uint16_t n = obtramo_num_tramos(&pi);
        ASSERT_GE(n, 1);
        const calc_tramo_t *c = obtramo_calculo(&pi, (uint16_t)(n - 1));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->nudo, esperado[i].nudo);
        EXPECT_EQ(c->parte, esperado[i].parte);
        EXPECT_EQ(c->numPuntosEsf, 3);
        EXPECT_EQ(c->posEsfuerzos, esperado[i].pos);
        EXPECT_EQ(c->posEnvolventes, -1);
    }
    obra_libera(&o);
}

// A basement wall from column A's foot along Y, 4 m long, the fill up to
// the first floor's level in the live-load case: the job calculates (exit
// 0), its wall model read back by the wall reader: one wall of one storey,
// 4 x 3 cells, its triangles' forces after the spans' and the beam's (36 +
// 15 values), every vertex's unknowns within the model's, the pressure
// case's load listed with the wall's thrust.
TEST_F(Takra, UnaObraConMuroDeSotanoSeCalculaYSuFicheroDeMurosSeLee)
{
    portico({1});
    obra()->cotaCim = 0.0;
    muro_t *mu = prueba_muro_sotano(obra(), punto_t{0, 0}, punto_t{0, 4}, 1, 0.15, 0.15);
    hipotesis();
    empmu_pon_indices(mu->empujes, prueba_empuje_relleno(obra(), 1, 3.0, 2.0, 30.0), EMPMU_NINGUNO);
    graba();

    const salida_t s = corre({OBRA});
    ASSERT_EQ(s.codigo, 0) << s.texto;
    front_t p{};
    fr_lee_front(&p, CIERTO, mod_lee_sismo);
    char *mur = opath_fichero_obra_tmp(OBRA, ".MUR");
    ASSERT_NE(p.pathMuros, nullptr);
    EXPECT_STREQ(p.pathMuros, mur);
    EXPECT_EQ(p.NumEsfuerzos, 36u + 15u + 24u * 24u);
    EXPECT_EQ(p.NumElem, 3u + 24u);   // two spans, the bar, the wall's triangles
    const uint32_t numVar = p.NumVar;
    fr_libera_front(&p, mod_destruye_sismo);

    lista_murofrnt *l = murofrnt_lee(mur);
    cad_libera(mur);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->preprocesado);
    EXPECT_EQ(l->numvar, numVar);
    ASSERT_EQ(murofrnt_num_contenedores(l), 1u);
    ASSERT_EQ(murofrnt_num_muros(l, 0), 1u);
    EXPECT_EQ(arr_GetNumElementos(l->empujes), 1u);
    const contenedor *k = (const contenedor *)arr_GetPuntero(l->contenedores, 0);
    EXPECT_EQ(k->id, mu->id);
    const muro_frnt *pieza = (const muro_frnt *)arr_GetPuntero(k->muros, 0);
    EXPECT_EQ(pieza->planta, 1);
    EXPECT_EQ(pieza->datos->empujes->indEmpujeIzq, 0u);
    ASSERT_EQ(arr_GetNumElementos(pieza->triangulos), 24u);
    double area = 0.0;
    for (uint32_t t = 0; t < 24; t++) {
        const triangulo *tr = (const triangulo *)arr_GetPuntero(pieza->triangulos, t);
        EXPECT_EQ(tr->pos_esfuerzos, (int32_t)(51 + 24 * t)) << t;
        area += murofrnt_area_triangulo(tr);
        for (const vertice_frnt &v : tr->vertices)
            for (int32_t g : v.gdl) EXPECT_TRUE(g >= 1 && (uint32_t)g <= numVar) << t;
    }
    EXPECT_NEAR(area, 4.0 * 3.0, 1e-9);
    murofrnt_libera(l);

    // the fill's at-rest law 3 - z over the storey: 0.5 2 3^2 / 2 4 = 18 t,
    // from the left face (-X of a wall along +Y) to the right, in the live case
    const std::string listado = toma(std::string(CARPETA) + "MODELO.LST");
    EXPECT_NE(listado.find("HIPOTESIS 2\r\n"), std::string::npos);
    EXPECT_NE(listado.find("  SUMA X 18.0000 Y 0.0000 Z 0.0000\r\n"), std::string::npos) << listado;
    obra_t o{};
    lee(&o);
    EXPECT_TRUE(o.calculada);
    EXPECT_EQ(arr_GetNumElementos(o.muros), 1u);
    obra_libera(&o);
}

// A column standing on nothing: refused with its reference and position,
// exit 4, and neither the solver's files nor the job's old results nor the
// job itself touched.
TEST_F(Takra, UnaNegativaNoTocaNingunFichero)
{
    grupos({1, 1});
    columna(0, 0, 2);
    columna(5, 0, 2);
    columna_en_grupos("P9", 1, 2, 3, 0);
    grupos_.assign(3, nullptr);
    for (uint16_t g = 0; g <= 2; g++) grupos_[g] = planta_de_grupo(g);
    graba();
    std::filesystem::create_directories(en(CARPETA));
    std::filesystem::create_directories(en(FRONT));
    UnidadPrueba::escribe(en(std::string(CARPETA) + "PORTICO.EHP"), "viejo");
    UnidadPrueba::escribe(en(std::string(FRONT) + "PARAMETR.PRV"), "viejo");
    const std::string obra_antes = toma("OBRAS/PORTICO.Q8E");

    const salida_t s = corre({OBRA});
    EXPECT_EQ(s.codigo, 4) << s.texto;
    EXPECT_NE(s.texto.find("El pilar P9 en (3.000, 0.000) no apoya"), std::string::npos) << s.texto;
    // the error list names it too
    EXPECT_NE(s.texto.find("no se puede generar: El pilar P9"), std::string::npos) << s.texto;
    EXPECT_EQ(toma(std::string(CARPETA) + "PORTICO.EHP"), "viejo");
    EXPECT_EQ(toma(std::string(FRONT) + "PARAMETR.PRV"), "viejo");
    EXPECT_FALSE(std::filesystem::exists(en(std::string(FRONT) + "ELEMENTO.PRV")));
    EXPECT_FALSE(std::filesystem::exists(en(std::string(CARPETA) + "MODELO.LST")));
    EXPECT_EQ(toma("OBRAS/PORTICO.Q8E"), obra_antes);
}

// The kinds TRABEX hands over in programa.cfg, on a job of three groups
// (1, 2 and 1 floors): each lists the levels of its groups, writes the
// model without result paths, leaves the job and programa.cfg as they were
// and ends with 0; a group the job lacks or an unknown order ends with 4.
// Started with no argument, as the driver starts it, the whole last job is
// calculated.
TEST_F(Takra, LosPreprocesosDeProgramaCfg)
{
    portico({1, 2, 1});
    graba();
    obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
    const std::string obra_antes = toma("OBRAS/PORTICO.Q8E");
    struct caso_t {
        const char *orden;
        int codigo;
        const char *texto;   // in the listing, or in the output on a refusal
    };
    const caso_t casos[] = {
        {"/J:2", 0, "PREPROCESO /J:2: GRUPOS 2 A 2, NIVELES 2 A 3\r\nNIVEL 2: 3 numeros, 2 pilares, 1 barras"},
        {"/I:2", 0, "PREPROCESO /I:2: GRUPOS 2 A 3, NIVELES 2 A 4\r\nNIVEL 2:"},
        {"/I", 0, "PREPROCESO /I: GRUPOS 0 A 3, NIVELES 0 A 4\r\nNIVEL 0:"},
        {"/J:0", 0, "PREPROCESO /J:0: GRUPOS 0 A 0, NIVELES 0 A 0\r\nNIVEL 0: 3 numeros, 0 pilares, 0 barras"},
        {"/J:4", 4, "La obra no tiene el grupo 4"},
        {"/J:uno", 4, "Grupo no valido en /J:uno"},
        {"/X", 4, "Orden desconocida /X"},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.orden);
        std::filesystem::remove(en(std::string(CARPETA) + "MODELO.LST"));
        const char *parametros[] = {"takra", "/U", "/G:2", c.orden};
        par_graba_programa_cfg("trabex", 4, parametros);
        const std::string cfg = toma("usr/VELK/BRALDEN/programa.cfg");
        const salida_t s = corre({"velklanza", "2"});
        EXPECT_EQ(s.codigo, c.codigo) << s.texto;
        EXPECT_EQ(toma("usr/VELK/BRALDEN/programa.cfg"), cfg);
        EXPECT_EQ(toma("OBRAS/PORTICO.Q8E"), obra_antes);
        if (c.codigo != 0) {
            EXPECT_NE(s.texto.find(c.texto), std::string::npos) << s.texto;
            continue;
        }
        const std::string listado = toma(std::string(CARPETA) + "MODELO.LST");
        EXPECT_NE(listado.find(c.texto), std::string::npos) << listado;
        front_t p{};
        fr_lee_front(&p, CIERTO, mod_lee_sismo);
        EXPECT_EQ(p.NumElem, 4u * 2u + 4u);   // a span a column and floor, a bar a floor
        EXPECT_EQ(p.pathEsfuerzos, nullptr);
        fr_libera_front(&p, mod_destruye_sismo);
    }
    // started by the driver, with no argument: the whole last job
    std::filesystem::remove(en("usr/VELK/BRALDEN/programa.cfg"));
    const salida_t s = corre({});
    EXPECT_EQ(s.codigo, 0) << s.texto;
    obra_t o{};
    lee(&o);
    EXPECT_TRUE(o.calculada);
    obra_libera(&o);
}

// The example job of the suite with its shear wall: its panels are
// substructures of the model, and its slabs end the step with 11.
TEST_F(Takra, LaObraDeEjemploConPantallaSeGeneraConSusPaneles)
{
    const salida_t s = corre({"\\usr\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E"});
    EXPECT_EQ(s.codigo, 11) << s.texto;
    front_t p{};
    fr_lee_front(&p, CIERTO, mod_lee_sismo);
    EXPECT_GT(p.NumSubEstructuras, 0);
    fr_libera_front(&p, mod_destruye_sismo);
    EXPECT_TRUE(std::filesystem::exists(en(std::string(FRONT) + "ELEMENTO.SST")));
    EXPECT_TRUE(std::filesystem::exists(en(std::string(FRONT) + "PARAMETR.SST")));
}
