// Tests of choosing another job, a new one or an old one from the floor
// mode: the job file dialog's answers, the new job's folder file, the
// old-job choice repeated after a refused name, and the job opened again.
#include "selo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "datosobr.h"
#include "fichplan.h"
#include "leeplant.h"
#include "opciones.h"
#include "fin.h"
#include "obra.h"
#include "obrafich.h"
#include "ope.h"
#include "opetras.h"
#include "planta.h"
#include "plantesp.h"
#include "prueba_floorprog.h"
#include "prueba_floorprog_obra.h"
#include "prueba_obra.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkdir.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";
const char *const OTRA = "\\USR\\VELK\\Q8W\\DATOS\\OTRA.Q8E";

struct Respuesta {
    int16_t r;
    std::string carpeta, nombre;
};
std::vector<Respuesta> s_respuestas;
int s_dialogos = 0;
int16_t dialogo(const char *, char *carpeta, char *nombre)
{
    s_dialogos++;
    if (s_respuestas.empty()) return SELO_CANCELADA;
    Respuesta r = s_respuestas.front();
    s_respuestas.erase(s_respuestas.begin());
    if (!r.carpeta.empty()) snprintf(carpeta, VELK_MAX_PATH, "%s", r.carpeta.c_str());
    snprintf(nombre, 256, "%s", r.nombre.c_str());
    return r.r;
}

class Selo : public PruebaObra {
protected:
    planta_uni_t *pl = nullptr;
    void SetUp() override
    {
        PruebaObra::SetUp();
        ASSERT_TRUE(prueba_fp_unidad_con_obra(unidad.en(""), OTRA));
        obra_libera(&vdefObra);
        ASSERT_TRUE(prueba_fp_unidad_con_obra(unidad.en(""), OBRA));
        unidad.pon("VELKTEST", "1");   // the job's boxes go to the test-run log
        uni_reinicia();
        ope_reinicia();
        prueba_fp_reinicia();
        ASSERT_TRUE(uni_pon_nombre_obra("PRUEBA"));
        ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
        uni_registra_funciones_planta();
        mainobra = vdef_abre_obra(uni_nombreObra, NULL, NULL, obra_valida_obra);
        ASSERT_NE(mainobra, nullptr);
        pl = ope_activa_grupo(1, 0, FALSO);
        ASSERT_NE(pl, nullptr);
        ope_pon_pregunta([](uint16_t, uint16_t) -> int16_t { return OPE_GRABAR_TODOS; });
        selo_pon_dialogo(dialogo);
        s_respuestas.clear();
        s_dialogos = 0;
    }
    void TearDown() override
    {
        selo_pon_dialogo(NULL);
        ope_pon_pregunta(NULL);
        ope_reinicia();
        ple_termina();
        if (mainobra != NULL) obu_libera(mainobra);
        mainobra = NULL;
        fpl_libera_funciones_cambios_carga_planta();
        lpl_libera_funciones_cambios_lectura_planta();
        uni_reinicia();
        obra_libera(&vdefObra);
        tu_cierra();
        unidad.quita("VELKTEST");
        PruebaObra::TearDown();
    }
    std::string sistema(const char *ruta) const
    {
        char r[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, r, sizeof r);
        return r;
    }
    static std::string lee(const std::string &p)
    {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return f ? s.str() : "(no existe)";
    }
    static std::string ultima()
    {
        char *u = obra_lee_ultima_obra(CIERTO, FALSO);
        std::string s = u != NULL ? u : "(ninguna)";
        cad_libera(u);
        return s;
    }
};

TEST_F(Selo, CancelarDejaLaObraAbierta)
{
    planta_uni_t *antes = ope_GrupoActual;
    EXPECT_EQ(selo_otra_obra('1', 0, pl), -1);
    EXPECT_EQ(s_dialogos, 1);
    EXPECT_NE(mainobra, nullptr);
    EXPECT_STREQ(vdefObra.nombre, OBRA);
    EXPECT_EQ(ope_GrupoActual, antes);
    EXPECT_STREQ(uni_nombreObra, "PRUEBA");
}

TEST_F(Selo, OtraObraSeAbreEnElGrupoUno)
{
    ope_activa_grupo(2, 0, FALSO);
    char carpeta[VELK_MAX_PATH];
    obra_directorio_defecto(carpeta, sizeof carpeta);
    s_respuestas = {{SELO_ABIERTA, carpeta, "OTRA"}};
    EXPECT_EQ(selo_otra_obra('1', 0, ope_GrupoActual), -1);
    EXPECT_STREQ(uni_nombreObra, "OTRA");
    EXPECT_NE(std::string(vdefObra.nombre).find("OTRA.Q8E"), std::string::npos);
    EXPECT_EQ(ultima(), vdefObra.nombre);
    EXPECT_NE(mainobra, nullptr);
    EXPECT_EQ(ope_nGrupoActual, 1);
}

// With no floor current (no job open) nothing is closed before the chosen
// job opens.
TEST_F(Selo, OtraObraSinPlantaActual)
{
    ope_libera_grupo_actual(FALSO);
    obu_libera(mainobra);
    mainobra = NULL;
    char carpeta[VELK_MAX_PATH];
    obra_directorio_defecto(carpeta, sizeof carpeta);
    s_respuestas = {{SELO_ABIERTA, carpeta, "OTRA"}};
    EXPECT_EQ(selo_otra_obra('1', 0, NULL), -1);
    EXPECT_STREQ(uni_nombreObra, "OTRA");
    EXPECT_NE(mainobra, nullptr);
    EXPECT_EQ(ope_nGrupoActual, 1);
}

// A new job: its folder, one line, for the column-entry mode.
TEST_F(Selo, LaObraNuevaDejaSuCarpeta)
{
    s_respuestas = {{SELO_NUEVA, "\\USR\\VELK\\Q8W\\NUEVAS", ""}};
    EXPECT_EQ(selo_otra_obra('1', 0, pl), -1);
    EXPECT_EQ(lee(sistema(SELO_FICHERO_NUEVA)), "\\USR\\VELK\\Q8W\\NUEVAS\r\n");
    EXPECT_STREQ(uni_nombreObra, "PRUEBA");   // the column-entry mode makes the job
}

// A refused old-job name: the choice again, then the accepted name goes on.
TEST_F(Selo, LaObraAntiguaSeRepiteTrasUnNombreRechazado)
{
    // cancelled at once: the job as it was
    EXPECT_EQ(selo_obra_antigua('1', 1, pl), -1);
    EXPECT_TRUE(prueba_fp_antiguas_comprobadas.empty());
    EXPECT_STREQ(vdefObra.nombre, OBRA);
    // a refused name, then an accepted one
    prueba_fp_antiguas = {{"MALA"}, {"BUENA"}};
    prueba_fp_antiguas_rechazadas = {{"MALA"}};
    EXPECT_EQ(selo_obra_antigua('1', 1, pl), -1);
    EXPECT_EQ(prueba_fp_antiguas_comprobadas, (std::vector<std::string>{"MALA", "BUENA"}));
    EXPECT_EQ(vdefObra.nombre, nullptr);   // the record made anew for the column-entry mode
}

TEST_F(Selo, ElNombreDeCarpetaSeAceptaComoValido)
{
    char r[VELK_MAX_PATH] = "\\OBRAS";
    int16_t u = 0;
    EXPECT_EQ(selo_comprueba_nombre(r, sizeof r, NULL, &u, 1), 1);
    EXPECT_STREQ(r, "\\OBRAS\\VALIDO");
    char corto[8] = "\\OBRAS";
    EXPECT_EQ(selo_comprueba_nombre(corto, sizeof corto, NULL, &u, 1), 0);
}

}  // namespace
