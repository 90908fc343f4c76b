// The dimension rows of TRABEX's column-entry mode, driven by recorded
// sessions on the example job: the dimension-editing row (17) picks the
// x dimension of column P2's point by its text and takes the value typed
// in the box, which the job keeps when the mode is left; a cancelled box
// changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "convers.h"
#include "cotas.h"
#include "fobra.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "servidor_x_prueba.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";
const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const uint32_t VK_FIN = 0x23, VK_RETROCESO = 0x08, VK_INTRO = 0x0D, VK_ESCAPE = 0x1B;

class TrabexCotas : public UnidadEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:2"}, {ERRORES, MENSAJES}, ventanas);
    }
    // The point of column ref in the saved job, (NAN, NAN) when missing.
    std::pair<double, double> punto_pilar(const char *ref)
    {
        std::pair<double, double> r{NAN, NAN};
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, FALSO);
        vdefObra.nombre = cad_duplica(EJEMPLO);
        if (obra_lee(&vdefObra, NULL))
            for (uint16_t i = 0; i < vdefObra.numPilares; i++)
                if (vdefObra.pilar[i].ref != NULL && strcmp(vdefObra.pilar[i].ref, ref) == 0)
                    cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &r.first, &r.second);
        obra_libera(&vdefObra);
        return r;
    }
};

// The value box: its text cleared and texto typed, then Enter (texto
// nullptr: Escape).
GuionSesion &caja(GuionSesion &g, const char *texto)
{
    if (texto == nullptr) return g.tecla_item(-1, 0, VK_ESCAPE);
    g.tecla_item(-1, 0, VK_FIN);
    for (int i = 0; i < 8; i++) g.tecla_item(-1, 0, VK_RETROCESO);
    return g.teclas_item(-1, 0, texto).tecla_item(-1, 0, VK_INTRO);
}

// The mode entered and its dimension row started; P2 (5.5, 0) has its x
// dimension from the origin at level 0, its text at (2.75, 0.06).
GuionSesion &edita_p2(GuionSesion &g, const char *texto)
{
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(17, 738);
    // The press opens the box; its release comes after the box closed.
    g.puntero_en_planta(2.75, 0.1).registro("R\t3\t0\t49\t\n");
    caja(g, texto);
    return g.registro("R\t3\t0\t48\t\n");
}

GuionSesion &sale(GuionSesion &g)
{
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexCotas, LaCotaElegidaPorSuTextoTomaElValorTecleado)
{
    auto antes = punto_pilar("P2");
    ASSERT_NEAR(antes.first, 5.5, 1e-9);
    GuionSesion g;
    edita_p2(g, "6");
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    auto p = punto_pilar("P2");
    EXPECT_NEAR(p.first, 6, 1e-9);
    EXPECT_NEAR(p.second, 0, 1e-9);
    auto p3 = punto_pilar("P3");   // the others stay
    EXPECT_NEAR(p3.first, 11, 1e-9);
}

TEST_F(TrabexCotas, UnaCajaCanceladaNoCambiaNada)
{
    GuionSesion g;
    edita_p2(g, nullptr);
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    auto p = punto_pilar("P2");
    EXPECT_NEAR(p.first, 5.5, 1e-9);
}

}   // namespace
