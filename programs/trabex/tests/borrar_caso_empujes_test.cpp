// Deleting a load case that an earth-pressure definition acts in, driven
// through recorded sessions from both places that open the load-case
// dialog: the general data of the column-entry mode and the floor's loads
// dialog.  The example job is given a third load case and one basement
// wall whose left face takes a two-situation definition acting in cases 1
// and 3 and whose right face one acting in case 1; a third definition,
// two situations in cases 2 and 1, is on no wall.  The last case removed
// and the question about the earth pressures answered yes: the case is
// gone, the box that tells it was shown, the definition on it is gone, the
// others keep their cases, and the wall's left face is left bare while its
// right face follows its definition to its new place.  Answered no: the
// job keeps its cases, its definitions and the wall as they were.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "asigcce.h"
#include "dgdatgen.h"
#include "empmu.h"
#include "empujter.h"
#include "murobra.h"
#include "obcmb.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

constexpr int16_t CASOS = 3000, CARGAS = 2004;
constexpr int16_t CASOS_QUITA = 20, DATGEN_CASOS = 52, CARGAS_CASOS = 7, CARGAS_CIERRA = 6;

situacion_t *situacion(situacion_t *s, uint16_t caso, double relleno)
{
    s->indCCE = caso;
    s->conRelleno = CIERTO;
    s->cotaRelleno = relleno;
    s->porcentajeEvacuacionDrenaje = 100.;
    s->densidadAparente = 1.8;
    s->densidadSumergida = 1.1;
    s->anguloRozamientoInternoGrados = 30.;
    return s;
}

// A definition acting in case caso1, and in caso2 too when it is not
// USHRT_MAX.
empuje_terreno_t *definicion(const char *nombre, uint16_t numCCE, uint16_t caso1, uint16_t caso2)
{
    empuje_terreno_t *e = empter_crea(numCCE);
    cad_libera(e->nombre);
    e->nombre = cad_duplica(nombre);
    situacion(e->situacion1, caso1, 2.0);
    if (caso2 != USHRT_MAX) {
        empter_pon_num_situaciones(e, CIERTO, numCCE);
        situacion(e->situacion2, caso2, 3.5);
    }
    return e;
}

// What the test reads back of the job: its case types, each definition
// (name, cases of its situations, fill levels) and the wall's two faces.
struct Estado {
    bool leida = false;
    std::vector<int> casos;
    std::vector<std::string> definiciones;
    uint32_t izq = 0, der = 0;
    size_t muros = 0;
};

std::string describe(const empuje_terreno_t *e)
{
    std::string s = std::string(e->nombre) + ":" + std::to_string(e->situacion1->indCCE) + "@" +
                    std::to_string(e->situacion1->cotaRelleno);
    if (e->dosSituaciones && e->situacion2 != nullptr)
        s += "," + std::to_string(e->situacion2->indCCE) + "@" + std::to_string(e->situacion2->cotaRelleno);
    return s;
}

Estado estado(const obra_t &o)
{
    Estado r;
    r.leida = true;
    for (int i = 0; o.asigCCE != nullptr && i < o.asigCCE->numCCE; i++) r.casos.push_back(o.asigCCE->tipoCCE[i]);
    for (uint32_t i = 0; o.empujes_terreno != nullptr && i < arr_GetNumElementos(o.empujes_terreno); i++)
        r.definiciones.push_back(describe((const empuje_terreno_t *)arr_GetPuntero(o.empujes_terreno, i)));
    r.muros = o.muros != nullptr ? arr_GetNumElementos(o.muros) : 0;
    if (r.muros > 0) empmu_indices(mur_muro(o.muros, 0)->empujes, &r.izq, &r.der);
    return r;
}

// The example job with a third case of the second one's type and three definitions,
// its one wall (laid by the fixture's first session) taking the first on
// its left face and the second on its right (the cases of a wall's faces
// agree situation by situation); the third is on no wall; written as the
// program writes it; what it holds then.
Estado completa_obra()
{
    Estado r;
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
    if (obra_lee(&vdefObra, NULL) != FALSO && vdefObra.asigCCE != nullptr && vdefObra.asigCCE->numCCE == 2 &&
        vdefObra.muros != nullptr && arr_GetNumElementos(vdefObra.muros) == 1) {
        asigCCE_t *a = vdefObra.asigCCE;
        a->tipoCCE[2] = -2;
        a->hipFront[2] = 0;
        a->numCCE = 3;
        obcmb_rehace_hipotesis(&vdefObra);
        arr_AnyadirPuntero(vdefObra.empujes_terreno, definicion("IZQUIERDA", 3, 0, 2));
        arr_AnyadirPuntero(vdefObra.empujes_terreno, definicion("DERECHA", 3, 0, USHRT_MAX));
        arr_AnyadirPuntero(vdefObra.empujes_terreno, definicion("OTRA", 3, 1, 0));
        empmu_pon_indices(mur_muro(vdefObra.muros, 0)->empujes, 0, 1);
        obra_graba(&vdefObra);
    }
    obra_libera(&vdefObra);
    con_obra_ejemplo([&](const obra_t &o) { r = estado(o); });
    return r;
}

struct Caso {
    const char *nombre;
    bool desde_datos_generales;   // else the floor's loads dialog
    bool si;                      // the answer to the earth-pressure question
    const char *ventanas;
};

class TrabexBorrarCasoEmpujes : public SesionEjemplo, public ::testing::WithParamInterface<Caso> {
protected:
    // The session g on the ground floor (group 1), headless or on X11.
    ResultadoSesion corre_en_planta_baja(const GuionSesion &g, const char *ventanas)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:1"}, {ERRORES, MENSAJES}, ventanas);
    }
    // The fixture's wall, laid by a user on the ground floor: a new
    // template wall over the foundation and the ground floor from column
    // P5 (5.5, 5) to column P9 (11, 10); saved, the program left.
    void pon_muro()
    {
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(5, 1278).clic_item(2002, 51).clic_aceptar(2002);
        g.clic_en_planta(5.5, 5.0).clic_en_planta(11.0, 10.0);
        g.registro(en_menu(1)).menu(3, 34);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre_en_planta_baja(g, "headless");
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    }
};

TEST_P(TrabexBorrarCasoEmpujes, LasDefinicionesDelCasoSeVanConElYLosMurosLasSiguen)
{
    const Caso &c = GetParam();
    VENTANAS_DE_SESION(c.ventanas);
    ASSERT_NO_FATAL_FAILURE(pon_muro());
    const Estado antes = completa_obra();
    ASSERT_TRUE(antes.leida);
    ASSERT_EQ(antes.casos.size(), 3u);
    ASSERT_EQ(antes.definiciones.size(), 3u);
    ASSERT_EQ(antes.muros, 1u);
    ASSERT_EQ(antes.izq, 0u);
    ASSERT_EQ(antes.der, 1u);

    GuionSesion g;
    if (c.desde_datos_generales) {
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(3, 726).clic_item(DGDATGEN_DIALOGO, DATGEN_CASOS);
    } else {
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(30, 25).clic_item(CARGAS, CARGAS_CASOS);
    }
    g.clic_item(CASOS, CASOS_QUITA).clic_aceptar(CASOS);
    if (c.si) g.clic_aceptar(-1);   // the earth-pressure question: yes (the box that follows is logged)
    else g.clic_cancelar(-1);       // no: the dialog's cases are not taken
    if (c.desde_datos_generales) {
        g.clic_aceptar(DGDATGEN_DIALOGO);
        g.registro(en_menu(0)).menu(30, 745);
    } else {
        g.clic_item(CARGAS, CARGAS_CIERRA);
        g.registro(en_menu(1)).menu(3, 34);
    }
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre_en_planta_baja(g, c.ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];

    // the box after the question names the case removed, and only after a yes
    const char *f = msg_texto("/usr/VELK/BRALDEN/UNIDIR", 1530);
    ASSERT_NE(f, nullptr);
    char aviso[512] = "";
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(aviso, sizeof aviso, f, 3);
#pragma GCC diagnostic pop
    cad_oem_a_ansi(aviso, 1);
    EXPECT_EQ(r.ficheros[MENSAJES].find(aviso) != std::string::npos, c.si) << aviso << "\n---\n" << r.ficheros[MENSAJES];

    Estado despues;
    ASSERT_TRUE(con_obra_ejemplo([&](const obra_t &o) { despues = estado(o); }));
    ASSERT_EQ(despues.muros, 1u);
    if (!c.si) {
        EXPECT_EQ(despues.casos, antes.casos);
        EXPECT_EQ(despues.definiciones, antes.definiciones);
        EXPECT_EQ(despues.izq, 0u);
        EXPECT_EQ(despues.der, 1u);
        return;
    }
    EXPECT_EQ(despues.casos, std::vector<int>(antes.casos.begin(), antes.casos.begin() + 2));
    EXPECT_EQ(despues.definiciones, std::vector<std::string>(antes.definiciones.begin() + 1, antes.definiciones.end()));
    EXPECT_EQ(despues.izq, EMPMU_NINGUNO);
    EXPECT_EQ(despues.der, 0u);
}

INSTANTIATE_TEST_SUITE_P(Rutas, TrabexBorrarCasoEmpujes,
                         ::testing::Values(Caso{"DatosGeneralesSi", true, true, "headless"},
                                           Caso{"DatosGeneralesSiEnX11", true, true, "x11"},
                                           Caso{"DatosGeneralesNo", true, false, "headless"},
                                           Caso{"CargasDePlantaSi", false, true, "headless"},
                                           Caso{"CargasDePlantaSiEnX11", false, true, "x11"},
                                           Caso{"CargasDePlantaNo", false, false, "headless"}),
                         [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nombre); });

}  // namespace
