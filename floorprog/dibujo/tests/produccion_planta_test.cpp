// A run of plans over the floor program's own floor-sheet slots: a floor
// plan entry of the fixture job's groups drawn with the definition of
// PLANTA.PLT it names, through the floor program's start, sheet and end
// callbacks, into the run's plot folder; while the (test) composition runs
// each sheet is read back, and written to a DXF file that is read back too;
// after it the sheets are gone.  The plan slot itself and the plot-file
// path of a sheet's name (the construction drawings' part) are the test's:
// the slot asks the floor program for each group's sheet and enters it into
// the composition list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "defplano.h"
#include "fncplano.h"
#include "imprplan.h"
#include "planos.h"
#include "planuni.h"
#include "prueba_fp_grupos.h"
#include "prueba_fpl.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "selplan.h"
#include "servplan.h"
#include "tipopl.h"
#include "tpllista.h"
#include "velkperi.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"

namespace {

struct Hoja {
    std::string fpl;
    int lineasPilares = 0, lineasEjes = 0, lineasVigas = 0;
    bool completo = false;
    std::string dxf;
};

struct Corrida {
    std::vector<std::string> rutas;   // the sheets the slot had drawn
    std::vector<Hoja> hojas;          // what the composition found
    int inicios = 0, fines = 0;
} s_c;

char *clave(const char *, obra_t *) { return cad_duplica("PRUEBA"); }

// The construction drawings' plot-file path of a sheet's name: the run's folder.
char *ruta_fpl(const char *nombre)
{
    char ruta[VELK_MAX_PATH];
    vplan_nombre_fichero_plano("VELK3D", "PRUEBA", nombre, ruta);
    return cad_duplica(ruta);
}
sp_servicios_t s_servicios = {};

int16_t plano_planta(const char *, const char *, obra_t *obra, int16_t, int16_t, const int16_t *, int16_t numPlano,
                     FILE *lista, int32_t, int16_t g0, int16_t g1, defplano_planta_t *def, char *const *,
                     char *const *, double divEscala, int16_t, int16_t, int16_t dxf, int16_t cosmetica, const void *,
                     const void *, void *, void *, int16_t *, int16_t *, int16_t, int16_t, array_t *, int16_t,
                     pln_plano_de_planta_t plano_de_planta)
{
    for (int16_t g = g0; g <= g1; g++) {
        char nombre[16], ruta[VELK_MAX_PATH];
        snprintf(nombre, sizeof nombre, "PL%02d%02d", numPlano, g);
        vplan_nombre_fichero_plano("VELK3D", "PRUEBA", nombre, ruta);
        if (!plano_de_planta(nombre, obra, g, 0, def, divEscala, dxf, cosmetica, 0)) continue;
        s_c.rutas.push_back(ruta);
        tpl_graba_familia(lista, 1, NULL, NULL, NULL);
        tpl_graba_dibujo(lista, 0, 1, nombre, FALSO);
        fputs("1\r\n", lista);
        tpl_graba_datos_dibujo(lista, 0, 0, 0, 0, NULL, NULL);
        tpl_graba_rectangulo(lista, 0.4, 0.3);
        tpl_graba_linea(lista, nombre, TPL_MAX_NOMBRE_PARTE);
        tpl_graba_linea(lista, ruta, TPL_MAX_RUTA_PLANO);
        fputs("0\r\n", lista);
    }
    return 1;
}

int16_t composicion(const char *, const texto_var_t *, int16_t, imprplan_mueve_texto_t, const char *, void *, BOOL)
{
    for (const std::string &ruta : s_c.rutas) {
        Hoja h;
        h.fpl = ruta;
        const prueba_fpl_t f = prueba_lee_fpl(ruta.c_str());
        h.completo = f.completo;
        for (const auto &[numero, nombre] : f.capas) {
            if (nombre == "Pilares") h.lineasPilares = f.lineas_de(numero);
            if (nombre == "Vigas") h.lineasVigas = f.lineas_de(numero);
            if (nombre == "Ejes_de_pilares") h.lineasEjes = f.lineas_de(numero);
        }
        const std::string dxf = ruta.substr(0, ruta.size() - 4) + ".DXF";
        if (sp_dxf_de_hoja(ruta.c_str(), dxf.c_str(), 50)) {
            char sistema[VELK_MAX_PATH];
            vdir_ruta_sistema(dxf.c_str(), sistema, sizeof sistema);
            h.dxf = UnidadPrueba::lee(sistema);
        }
        s_c.hojas.push_back(h);
    }
    return 1;
}

class ProduccionPlanta : public PruebaFpGrupos {
protected:
    void SetUp() override
    {
        PruebaFpGrupos::SetUp();
        s_c = Corrida();
        prueba_instala_fuentes(unidad.actual());
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
        imprplan_registra_composicion(composicion);
        s_servicios = sp_servicios_t{};
        s_servicios.nombre_fichero_fpl = ruta_fpl;
        sp_registra_servicios(&s_servicios);
        defplano_lee_planta(&tipos);   // the default set, written
        ASSERT_GE(tipos.numero, 2);
        // a second definition: the first without the columns' axes
        defplano_planta_t &sin = tipos.plano[1];
        char *nombre = sin.nombre;
        sin = tipos.plano[0];
        sin.nombre = nombre;
        sin.ejes.con = 0;
        perifericos.numero = 1;
        perifericos.lista = static_cast<periferico_t *>(mem_calloc(1, sizeof(periferico_t)));
        strcpy(perifericos.lista[0].nombre, "Fichero DXF");
        perifericos.lista[0].tipo = PT_DXF;
    }
    void TearDown() override
    {
        imprplan_registra_composicion(NULL);
        sp_registra_servicios(nullptr);
        defplano_libera_planta(&tipos);
        mem_free(perifericos.lista);
        PruebaFpGrupos::TearDown();
    }
    // The run of one floor plan entry of groups 0 to 2 with definition numPlanoTipo.
    void corre(uint16_t numPlanoTipo)
    {
        fncPlantas_t *pl = sp_tabla_planos();
        pl->pln_plano_planta = plano_planta;
        fncPilares_t *pi = fncplano_crea_fnc_pilares(clave, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                                     NULL, NULL, NULL, NULL, NULL, NULL, NULL);
        fncPlanos *fnc = fncplano_crea_principal(
            CIERTO, FALSO, pl, pi, fncplano_crea_fnc_aire_acondicionado(NULL, NULL),
            fncplano_crea_tabla4(NULL, NULL, NULL, NULL),
            fncplano_crea_fnc_mediciones([](obra_t *, int16_t) -> void * { return NULL; },
                                         [](obra_t *, const void *) -> const void * { return NULL; },
                                         [](void *, obra_t *, int16_t, int16_t, int16_t,
                                            pln_aceros_de_armaduras_predeterminadas_t) {}));
        plano_t p = {};
        p.tipo = PLANO_PLANTA;
        p.dibujar = CIERTO;
        p.con_cosmetica = CIERTO;
        p.u.pl_planta.inicial = 0;
        p.u.pl_planta.final = 2;
        p.u.pl_planta.divEscala = 50;
        p.u.pl_planta.numPlanoTipo = numPlanoTipo;
        cajetin_plano_t caj = {0, CAJ_NINGUNO, 0, 0, ""};
        tipo_plano_t tipopl = {};
        tipopl.numero = 1;
        tipopl.lista = &p;
        tipopl.numCajetines = 1;
        tipopl.listaCaj = &caj;
        std::vector<int16_t> plantasGrupo;
        for (int g = 1; g <= vdefObra.numGrupos; g++) plantasGrupo.push_back(1);
        imprplan_resultado_t r;
        ASSERT_EQ(imprplan_produce_planos(NULL, "PRUEBA", &vdefObra, (int16_t)vdefObra.numGrupos,
                                          (int16_t)vdefObra.numGrupos, plantasGrupo.data(), "Prueba", NULL, NULL,
                                          &tipos, &tipopl, &perifericos, PRG_TRABEX, 1, NULL, NULL, IMPRPLAN_TODOS,
                                          NULL, fnc, &r),
                  0);
        EXPECT_EQ(r.dibujados, 1);
        EXPECT_TRUE(r.lanzada);
        fncplano_libera(fnc);
    }

    lista_planos_planta_t tipos = {};
    lista_perifericos_t perifericos = {};
};

TEST_F(ProduccionPlanta, LaPlantaDeSuDefinicionEnElFicheroDeDibujoYEnDxf)
{
    corre(0);
    ASSERT_EQ(s_c.hojas.size(), 3u);   // groups 0, 1 and 2
    int pilares = 0, ejes = 0;
    for (const Hoja &h : s_c.hojas) {
        SCOPED_TRACE(h.fpl);
        EXPECT_TRUE(h.completo);
        pilares += h.lineasPilares;
        ejes += h.lineasEjes;
        // the DXF read back: its layers and its end as the format asks
        ASSERT_GT(h.dxf.size(), 100u);
        EXPECT_NE(h.dxf.find("Pilares"), std::string::npos);
        EXPECT_EQ(h.dxf.substr(h.dxf.size() - 10), std::string("  0\r\nEOF\r\n"));
    }
    EXPECT_GT(pilares, 0);
    EXPECT_GT(ejes, 0);
    EXPECT_GT(s_c.hojas[1].lineasVigas, 0);
    // the composition's files are gone; the floor plans' run closed the job's group as it found it
    for (const std::string &ruta : s_c.rutas) EXPECT_FALSE(vdir_existe_fichero(ruta.c_str())) << ruta;
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/VELK3D/PRUEBA")));
}

// The entry's definition decides the sheet: without the columns' axes none
// is drawn, the columns still are.
TEST_F(ProduccionPlanta, OtraDefinicionOtraHoja)
{
    corre(1);
    ASSERT_EQ(s_c.hojas.size(), 3u);
    int pilares = 0;
    for (const Hoja &h : s_c.hojas) {
        SCOPED_TRACE(h.fpl);
        EXPECT_TRUE(h.completo);
        EXPECT_EQ(h.lineasEjes, 0);
        pilares += h.lineasPilares;
    }
    EXPECT_GT(pilares, 0);
    EXPECT_GT(s_c.hojas[1].lineasVigas, 0);
}

}   // namespace
