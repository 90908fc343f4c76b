// TRABEX's hollow-core test pass ("/ALVEOPLACAS:GENERAR") on the example
// job: every group from the start group on gets the hollow-core type of
// concrete code 1 its group picks, its panels turned into hollow-core
// panels and saved, and the program ends; with a library of no types no
// floor keeps one and the run ends with code 4.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "alvfab.h"
#include "alvplapa.h"
#include "fichplan.h"
#include "fobra.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "progvar.h"
#include "prueba_sesion.h"
#include "testce.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
const char *const NINGUNA = "No se ha generado ninguna ALVEOPLACA";

int veces(const std::string &texto, const std::string &que)
{
    int n = 0;
    for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) n++;
    return n;
}

// What the test reads of one group's floor.
struct Grupo {
    int alveoplacas = 0, abacos = 0, huecos = 0, otros = 0;
    std::vector<std::string> claves;   // of the hollow-core panels
};

class TrabexAlveoplacas : public UnidadTrabex, public ::testing::WithParamInterface<const char *> {
protected:
    const std::filesystem::path dat = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT");

    ResultadoSesion ejecuta(const std::vector<std::string> &opciones, const char *ventanas)
    {
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        GuionSesion g;
        g.cierra().clic_aceptar(-1);
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        std::vector<std::string> args = {"EJEMPLO"};
        args.insert(args.end(), opciones.begin(), opciones.end());
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, args, {ERRORES, MENSAJES}, ventanas);
    }

    // Every group of the job as the program reads it back, and the job's
    // concrete code and name.
    std::map<uint16_t, Grupo> lee_obra(int32_t *norma, std::string *nombre)
    {
        std::map<uint16_t, Grupo> r;
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E");
        EXPECT_TRUE(obra_lee(&vdefObra, NULL));
        *norma = vdefObra.normaHorm;
        *nombre = vdefObra.nombre;
        progEje = PUNIDIR;
        for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
            planta_uni_t *pl = fpl_lee_grupo(g, 0);
            EXPECT_NE(pl, nullptr) << "group " << g;
            if (pl == NULL) continue;
            Grupo &gr = r[g];
            for (nodo_lista_t *m = l_primero(pl->panyos); m != NULL; m = l_siguiente(m, pl->panyos)) {
                const panyo_t *pa = (const panyo_t *)l_dato(m);
                if (pa_es_alveoplaca(pa)) {
                    gr.alveoplacas++;
                    const alv_panyo_t *alv = (const alv_panyo_t *)pa->datos_tipo_panyo;
                    gr.claves.push_back(alv != NULL && alv->nombre_alveoplaca != NULL ? alv->nombre_alveoplaca : "");
                } else if (pa_abaco(pa))
                    gr.abacos++;
                else if (pa_hueco(pa))
                    gr.huecos++;
                else
                    gr.otros++;
            }
            pl_borra(pl);
        }
        progEje = 0;
        obra_libera(&vdefObra);
        return r;
    }
};

// Every panel of groups 1 to 3 of the example job (one-way, a solid slab,
// a waffle with its drop panel) becomes a hollow-core panel of the type
// its group picks from the code-1 library (the drop panel deleted first),
// each type copied into the job's data folder; the foundation (group 0,
// no panels) is left as it was; the run ends with code 0 and no warning.
TEST_P(TrabexAlveoplacas, GenerarDaACadaGrupoSuTipoYLoGraba)
{
    VENTANAS_DE_SESION(GetParam());
    int32_t norma = 0;
    std::string nombre;
    const std::map<uint16_t, Grupo> antes = lee_obra(&norma, &nombre);
    ASSERT_EQ(antes.size(), 4u);
    ASSERT_EQ(antes.at(3).abacos, 1);
    const std::string gr0 = UnidadPrueba::lee(dat / "GR000.PLN");

    ResultadoSesion r = ejecuta({"/ALVEOPLACAS:GENERAR"}, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(veces(r.ficheros[ERRORES] + r.ficheros[MENSAJES], NINGUNA), 0);
    EXPECT_EQ(veces(r.ficheros[ERRORES] + r.ficheros[MENSAJES], "no disponible"), 0) << r.ficheros[MENSAJES];

    const uint32_t tipos = alveopla_numero_alveoplacas_existentes_en_biblioteca(1);
    ASSERT_EQ(tipos, 5u);
    const std::map<uint16_t, Grupo> despues = lee_obra(&norma, &nombre);
    EXPECT_EQ(norma, 1);
    EXPECT_EQ(UnidadPrueba::lee(dat / "GR000.PLN"), gr0);
    for (uint16_t g = 1; g <= 3; g++) {
        SCOPED_TRACE("group " + std::to_string(g));
        const Grupo &d = despues.at(g);
        char *carpeta = NULL;
        char *clave = alveopla_clave_numero(testce_indice_tipo(nombre.c_str(), g, tipos), 1, &carpeta);
        ASSERT_NE(clave, nullptr);
        EXPECT_GT(d.alveoplacas, 0);
        EXPECT_EQ(d.abacos, 0);
        EXPECT_EQ(d.otros, 0);   // every panel hollow-core or an opening
        for (const std::string &c : d.claves) EXPECT_EQ(c, clave);
        EXPECT_TRUE(std::filesystem::exists(dat / (std::string(clave) + ".alv"))) << clave;
        cad_libera(clave);
        cad_libera(carpeta);
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexAlveoplacas, ::testing::Values("headless", "x11"));

// A code-1 library that lists no types: no floor can keep a hollow-core
// panel, the warning is given once and the run ends with code 4, every
// floor's panels as they were.
TEST_F(TrabexAlveoplacas, SinTiposNingunaAlveoplacaYCodigo4)
{
    const std::filesystem::path n01 = unidad.en("usr/VELK/ALVEOPLA.n01");
    std::filesystem::remove_all(n01);
    std::filesystem::create_directories(n01);
    std::filesystem::copy_file(std::filesystem::path(VELK_FUENTE) / "data/alveopla/FABRICAN.FAB", n01 / "FABRICAN.FAB");
    int32_t norma = 0;
    std::string nombre;
    const std::map<uint16_t, Grupo> antes = lee_obra(&norma, &nombre);
    ResultadoSesion r = ejecuta({"/ALVEOPLACAS"}, "headless");
    EXPECT_EQ(r.codigo, 4) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(veces(r.ficheros[ERRORES] + r.ficheros[MENSAJES], NINGUNA), 1) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::map<uint16_t, Grupo> despues = lee_obra(&norma, &nombre);
    for (uint16_t g = 0; g <= 3; g++) {
        SCOPED_TRACE("group " + std::to_string(g));
        EXPECT_EQ(despues.at(g).alveoplacas, 0);
        EXPECT_EQ(despues.at(g).abacos, antes.at(g).abacos);
        EXPECT_EQ(despues.at(g).otros, antes.at(g).otros);
    }
}

}  // namespace
