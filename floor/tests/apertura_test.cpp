// Tests of opening the job for the floor program: the road of a job from
// its file through the floors of every group and back, the names the
// opening accepts, a job that cannot be read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "datosobr.h"
#include "defectos.h"
#include "fichplan.h"
#include "fobra.h"
#include "leeplant.h"
#include "mominpa.h"
#include "obramat.h"
#include "obra_rica.h"
#include "plantesp.h"
#include "progvar.h"
#include "prueba_ficheros_obra.h"
#include "vdefobra.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

#define DATOS "\\USR\\VELK\\Q8W\\DATOS\\"

int g_recargas = 0;
std::vector<uint16_t> g_leidos;

void recarga(obra_t *) { g_recargas++; }

planta_uni_t *lector_que_cuenta(lista_t *pilares, lista_t *pantallas, lista_t *vigasPantallas, FILE *f,
                                lista_t **porRehacer, uint16_t o, uint16_t d, lista_t *pn, lista_t *vn, BOOL copia,
                                int16_t *rehacer, fpl_info2_t i2, fpl_fin_mensaje_t fin, progreso_t *prg)
{
    g_leidos.push_back(o);
    return lpl_lee_planta(pilares, pantallas, vigasPantallas, f, porRehacer, o, d, pn, vn, copia, rehacer, i2, fin,
                          prg);
}

// The shell's callbacks: nothing generated, nothing to add.
void generar(uint16_t, uint16_t, planta_uni_t *, lista_t *) {}
int16_t anyadir(planta_uni_t *, lista_t *, uint16_t) { return 0; }
void eliminar(uint16_t) {}
int16_t corregir(planta_uni_t *, int16_t, int16_t) { return 1; }
void rehacer(lista_t *, planta_uni_t *, int16_t, int16_t) {}
void info2(const char *, const char *) {}
void fin() {}

class Apertura : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(PRUEBA_CATALOGO_UNIDIR, 1);
        std::filesystem::create_directories(prueba_sistema(DATOS));
        // The plot fonts, for the widths of the columns' name labels.
        std::error_code ec;
        std::filesystem::path org = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS";
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"), ec);
        std::filesystem::copy(org, unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive, ec);
        obra_libera(&vdefObra);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        g_recargas = 0;
        g_leidos.clear();
        progEje = PUNIDIR;
        fpl_asigna_lector(lector_que_cuenta);
        fpl_registra_funciones_cambios_carga_planta(generar, anyadir, eliminar, corregir, rehacer, info2, fin);
    }
    void TearDown() override
    {
        ple_termina();
        fpl_libera_funciones_cambios_carga_planta();
        fpl_asigna_lector(NULL);
        progEje = 0;
        for (obra_uni_t *ob : abiertas_) obu_libera(ob);
        msg_selecciona_catalogo(NULL, 1);
        PruebaPlanta::TearDown();
    }
    // The rich job (three groups, a column, a shear wall; not calculated)
    // saved as DATOS\<nombre>.Q8E.
    static void graba_obra_rica(const char *nombre)
    {
        obra_t o;
        prueba_obra_rica(&o, (std::string(DATOS) + nombre + ".Q8E").c_str(), false);
        obra_graba(&o);
        obra_libera(&o);
    }
    // A job of one group saved as DATOS\<nombre>.Q8E.
    static void graba_obra_simple(const char *nombre)
    {
        obra_t o;
        prueba_obra_grupos(&o, {1});
        o.nombre = cad_duplica((std::string(DATOS) + nombre + ".Q8E").c_str());
        o.titulo_1 = cad_duplica("Simple");
        obra_graba(&o);
        obra_libera(&o);
    }
    obra_uni_t *abre(char *nombre)
    {
        obra_uni_t *ob = vdef_abre_obra(nombre, NULL, NULL, recarga);
        abiertas_.push_back(ob);
        return ob;
    }
    // Closes the job and opens it again, as the shell's file operations do.
    obra_uni_t *reabre(const char *nombre)
    {
        ple_termina();
        obra_libera(&vdefObra);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        char n[16];
        snprintf(n, sizeof n, "%s", nombre);
        return abre(n);
    }
    static std::string fichero(const char *obra, const char *f)
    {
        return prueba_sistema((std::string(DATOS) + obra + ".DAT\\" + f).c_str());
    }
    static std::string lee(const std::string &ruta)
    {
        return std::filesystem::exists(ruta) ? UnidadPrueba::lee(ruta) : "-";
    }
    std::vector<obra_uni_t *> abiertas_;
};

// A job with two foundation beam series (the column-entry mode's series
// list allows more than one) opens, its series kept as they were.
TEST_F(Apertura, UnaObraConDosSeriesDeCimentacionSeAbre)
{
    obra_t o;
    prueba_obra_grupos(&o, {1});
    o.nombre = cad_duplica(DATOS "DOSCIM.Q8E");
    o.titulo_1 = cad_duplica("Dos series");
    lista_series_vigas_t *l = &o.datosRes.VigasCimentacion;
    ASSERT_EQ(l->numSeries, 1);
    l->serie = (serie_vigas_t *)mem_realloc(l->serie, 2 * sizeof(serie_vigas_t));
    serie_vigas_t *s = &l->serie[1];
    memset(s, 0, sizeof *s);
    s->descripcion = cad_duplica("Segunda");
    s->valor = 7;
    for (material_t *a : {&s->acero_pos_vigas, &s->acero_neg_vigas, &s->acero_montaje_vigas, &s->acero_alma_vigas,
                          &s->acero_estr_vigas})
        obra_material_defecto(a, MAT_ACERO);
    l->numSeries = 2;
    obra_crea_tablas_serie_vigas(&o, s, CIERTO);
    obra_graba(&o);
    obra_libera(&o);

    char nombre[] = "DOSCIM";
    ASSERT_NE(abre(nombre), nullptr);
    ASSERT_EQ(vdefObra.datosRes.VigasCimentacion.numSeries, 2);
    EXPECT_STREQ(vdefObra.datosRes.VigasCimentacion.serie[1].descripcion, "Segunda");
}

TEST_F(Apertura, CaminoDeUnaObra)
{
    graba_obra_rica("RICA");
    // Group 1 already has its floor, with one beam.
    vdefObra.nombre = cad_duplica(DATOS "RICA.Q8E");
    planta_uni_t *p = planta();
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 4, 0)});
    ASSERT_TRUE(fpl_graba_planta(1, p));
    const std::string grupo1 = lee(fichero("RICA", "GR001.PLN"));
    EXPECT_EQ(lee(fichero("RICA", "DATOS.OBR")), "-");

    char nombre[] = "RICA";
    obra_uni_t *ob = abre(nombre);
    ASSERT_NE(ob, nullptr);
    EXPECT_EQ(ob->numGrupos, 3);
    EXPECT_EQ(g_recargas, 1);
    EXPECT_EQ(vdef_num_pantallas(), obra_num_pantallas(&vdefObra));
    EXPECT_EQ(vdef_num_grupos_apertura(), 3);
    EXPECT_NE(lee(fichero("RICA", "DATOS.OBR")), "-");
    // Empty floors only for the groups without one.
    EXPECT_EQ(lee(fichero("RICA", "GR001.PLN")), grupo1);
    for (const char *g : {"GR000.PLN", "GR002.PLN", "GR003.PLN"}) EXPECT_NE(lee(fichero("RICA", g)), "-") << g;
    EXPECT_EQ(lee(fichero("RICA", "GR001.PL$")), "-");

    // The selector reads every group on the first request, and only then.
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    planta_uni_t *p2 = ple_grupo_numero(2);
    ASSERT_NE(p2, nullptr);
    EXPECT_THAT(g_leidos, ::testing::ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(l_longitud(pl_vigas(ple_grupo_numero(1))), 1);
    EXPECT_EQ(l_longitud(pl_pilares(p2)), 1);   // the job's column line
    g_leidos.clear();
    for (uint16_t g = 0; g <= 3; g++) EXPECT_NE(ple_grupo_numero(g), nullptr);
    EXPECT_THAT(g_leidos, ::testing::IsEmpty());

    // A beam added to group 2 and saved twice: the first save stays in ".PL$".
    pl_ = p2;
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 2), apoyo(APO_NADA, 4, 2)});
    ASSERT_TRUE(fpl_graba_planta(2, p2));
    const std::string primera = lee(fichero("RICA", "GR002.PLN"));
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 5), apoyo(APO_NADA, 4, 5)});
    ASSERT_TRUE(fpl_graba_planta(2, p2));
    EXPECT_EQ(lee(fichero("RICA", "GR002.PL$")), primera);
    const std::string segunda = lee(fichero("RICA", "GR002.PLN"));
    pl_ = NULL;

    // Opened again: the files stay, group 2 holds its two beams.
    reabre("RICA");
    EXPECT_EQ(lee(fichero("RICA", "GR002.PLN")), segunda);
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    planta_uni_t *r = ple_grupo_numero(2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(l_longitud(pl_vigas(r)), 2);
    EXPECT_EQ(pl_nGrupo_planta(r), 2);
}

TEST_F(Apertura, NombresConSD)
{
    struct Caso {
        const char *nombre;
        const char *queda;   // what the caller's name becomes
    } casos[] = {{"CASA12SD", "CASA12"}, {"OBRA01SDX", "OBRA01S"}, {"OBRASD", "OBRASD"}, {"ABCDEFGSD", "ABCDEFGSD"}};
    for (const Caso &c : casos) {
        graba_obra_simple(c.nombre);
        char n[16];
        snprintf(n, sizeof n, "%s", c.nombre);
        ple_termina();
        obra_libera(&vdefObra);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        ASSERT_NE(abre(n), nullptr) << c.nombre;
        EXPECT_STREQ(n, c.queda);
        EXPECT_EQ(prueba_sistema(vdefObra.nombre), prueba_sistema((std::string(DATOS) + c.nombre + ".Q8E").c_str()));
        EXPECT_NE(lee(fichero(c.nombre, "GR001.PLN")), "-") << c.nombre;
    }
}

TEST_F(Apertura, ObraIlegibleTerminaConCodigo4)
{
    graba_obra_simple("LARGA123456");
    struct Caso {
        const char *nombre;
        int16_t modo;
    } casos[] = {{"NOEXISTE", PUNIDIR}, {"NOEXISTE", PARMADOS}, {"NOMBRELARGO1", PUNIDIR}, {"LARGA1234567", PARMADOS}};
    for (const Caso &c : casos) {
        EXPECT_EXIT(
            {
                unidad.pon("VELKTEST", "1");
                progEje = c.modo;
                char n[32];
                snprintf(n, sizeof n, "%s", c.nombre);
                vdef_abre_obra(n, NULL, NULL, c.modo == PUNIDIR ? recarga : NULL);
            },
            ::testing::ExitedWithCode(4), "")
            << c.nombre;
        // The floor-entry mode says which job in its box; the others in the
        // warning, which with no progress channel is the warning itself and
        // not an assertion about the missing channel.
        const char *informe = c.modo == PUNIDIR ? "usr/VELK/BRALDEN/MENSAJES.LST" : "usr/VELK/BRALDEN/ERR_TEST.LST";
        const std::string m = lee(unidad.en(informe).string());
        EXPECT_THAT(m, ::testing::HasSubstr("No se ha podido leer la obra")) << c.nombre;
        EXPECT_THAT(m, ::testing::HasSubstr(c.nombre)) << c.nombre;
        EXPECT_THAT(m, ::testing::Not(::testing::HasSubstr("progreso"))) << c.nombre;
        std::filesystem::remove(unidad.en(informe));
    }
    // A name of 12 characters is never read as the 11 that fit.
    EXPECT_EQ(lee(fichero("LARGA123456", "GR001.PLN")), "-");
}

TEST_F(Apertura, MomentosMinimosDeLaObraDesdeDatosObr)
{
    obra_t o;
    prueba_obra_grupos(&o, {1});
    o.nombre = cad_duplica(DATOS "MOM.Q8E");
    o.titulo_1 = cad_duplica("Momentos");
    mominpa_libera(&o.datosRes.opcPanyos->momentos_minimos_obra);
    o.datosRes.opcPanyos->momentos_minimos_obra.comprobacion = MMIN_COMPROBAR_CON_OBRA;
    obra_graba(&o);
    // DATOS.OBR carries the divisors 10 and 12.
    fvi_asigna_divisor_min(0, 10);
    fvi_asigna_divisor_min(1, 12);
    obra_uni_t *u = obu_crea(NULL, o.numPlantas, NULL, "Momentos", o.numGrupos, 0);
    ASSERT_TRUE(fvi_graba_datos_obra(o.nombre, u));
    obu_libera(u);
    obra_libera(&o);

    char nombre[] = "MOM";
    ASSERT_NE(abre(nombre), nullptr);
    const momentos_minimos_t &m = vdefObra.datosRes.opcPanyos->momentos_minimos_obra;
    EXPECT_EQ(m.comprobacion, MMIN_COMPROBAR_CON_VALORES);
    ASSERT_NE(m.tramos_mom_min, nullptr);
    EXPECT_EQ(m.tramos_mom_min[1].neg_interior, 10);
    EXPECT_EQ(m.tramos_mom_min[1].positivo, 12);
}

TEST_F(Apertura, NombreDelFicheroDeLaObra)
{
    EXPECT_EQ(prueba_toma(vdef_nombre_fichero_obra("CASA")), "\\USR\\VELK\\Q8W\\DATOS\\CASA.Q8E");
}

}  // namespace
