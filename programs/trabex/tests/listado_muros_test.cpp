// The basement walls of a calculated job in the column listing written
// from TRABEX: a basement wall laid on the example job in a first recorded
// session, designed and the job calculated by the test, then in a second the column-entry mode's listings row, the column
// listing chosen, the job and reinforcement chapters unmarked and the
// walls chapter marked, the dialog accepted, the listing's box and the
// listings box closed.  The job's listing file then holds the walls
// chapter with the wall's table: its name, every storey's label, widths,
// bars and compliance, and the legend.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "armado2d.h"
#include "formato.h"
#include "lstarm2d.h"
#include "murobra.h"
#include "obra.h"
#include "obramat.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "unidad_trabex.h"
#include "velkmsg.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class TrabexListadoMuros : public UnidadEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *grupo = "/G:2")
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_PROGRAMA, "EJEMPLO", grupo},
                                       {ERRORES, MENSAJES});
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    static std::string E(uint16_t n) { return msg_texto("/usr/VELK/Q8W/ENTPIL2", n); }
    static std::string A(uint16_t n) { return msg_texto(LSTARM2D_CATALOGO, n); }
    static void en_orden(const std::string &listado, const std::vector<std::string> &textos)
    {
        size_t p = 0;
        for (const std::string &t : textos) {
            const size_t q = listado.find(t, p);
            ASSERT_NE(q, std::string::npos) << "falta o fuera de orden: " << t << "\n" << listado;
            p = q + t.size();
        }
    }
};

// The chapter dialog's rows of a job with a basement wall: 577, 901, 902,
// 1081, 1122, 1123, 1124, 170, 1503.
const int16_t FILA_OBRA = CJ_CAPITULO_PRIMER, FILA_ARMADOS = CJ_CAPITULO_PRIMER + 3,
              FILA_MUROS = CJ_CAPITULO_PRIMER + 7;

TEST_F(TrabexListadoMuros, ElCapituloDeMurosListaElMuroDeSotanoDisenado)
{
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
    // A first session lays a basement wall on the ground floor as a user
    // does: the wall data dialog for a new wall over its default range (the
    // foundation and the ground floor) accepted, the wall from column P5
    // (5.5, 5) to column P9 (11, 10); saved; the program left.
    GuionSesion entrada;
    entrada.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    entrada.registro(en_menu(0)).menu(5, 1278).clic_item(2002, 51).clic_aceptar(2002);
    entrada.clic_en_planta(5.5, 5.0).clic_en_planta(11.0, 10.0);
    entrada.registro(en_menu(1)).menu(3, 34);
    entrada.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(entrada, "/G:1");
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    // Then the wall designed as the calculation leaves it: every storey
    // 12 mm vertical and 10 mm horizontal bars at 0.20 on both faces,
    // complying in full; the job calculated.
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    ASSERT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
    muro_t *m = mur_muro(obra_muros(&vdefObra), 0);
    ASSERT_EQ(mur_tipo_muro(m), MURO_HA_SOTANO);
    ASSERT_GT(m->numPlantas, 0);
    ASSERT_NE(m->referencia, nullptr);
    const std::string referencia = m->referencia;
    const serie_diametros_t *barras = obra_diametros_barras_pilares(&vdefObra);
    const serie_diametros_t *estribos = obra_diametros_estr_pilares(&vdefObra);
    ASSERT_NE(barras, nullptr);
    ASSERT_NE(estribos, nullptr);
    auto indice = [](const serie_diametros_t *s, double mm) {
        for (uint16_t i = 0; i < s->numDiams; i++)
            if (s->diam[i].diametro_mm == mm) return i;
        return (uint16_t)USHRT_MAX;
    };
    const uint16_t d12 = indice(barras, 12), d10 = indice(estribos, 10);
    ASSERT_NE(d12, USHRT_MAX);
    ASSERT_NE(d10, USHRT_MAX);
    const std::string n12 = barras->diam[d12].nombre, n10 = estribos->diam[d10].nombre;
    double izq = 0, der = 0;
    mur_espesor_planta((uint16_t)(m->primeraPlanta + 1), m, &izq, &der);
    for (uint16_t k = 0; k < m->numPlantas; k++) {
        armado2d_t *a = armado2d_Crea();
        a->caraIzq = a->caraDer = cara2d_t{d10, 0.20, d12, 0.20};
        a->errores_criterios = arr_Crear(0, elem_U_SHORT, 0);
        a->factor_cumplimiento = 1.0;
        ASSERT_TRUE(mur_pon_armado(m, k, a));
    }
    const uint16_t primera = m->primeraPlanta, plantas = m->numPlantas;
    prueba_calcula_obra_abierta([](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; });
    obra_libera(&vdefObra);
    // the job as the program reads it holds the designed wall
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    ASSERT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
    ASSERT_NE(mur_muro(obra_muros(&vdefObra), 0)->armados, nullptr);
    obra_libera(&vdefObra);

    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(21, 741).clic_item(-1, 0);
    g.clic_item(FRT_DLG_CAPITULOS, FILA_OBRA)
        .clic_item(FRT_DLG_CAPITULOS, FILA_ARMADOS)
        .clic_item(FRT_DLG_CAPITULOS, FILA_MUROS)
        .clic_aceptar(FRT_DLG_CAPITULOS)
        .clic_aceptar(-1)
        .clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");

    const std::filesystem::path lst = dat.parent_path() / "EJEMPLO.LST";
    ASSERT_TRUE(std::filesystem::exists(lst));
    const std::string l = UnidadPrueba::lee(lst);
    EXPECT_EQ(l.find("no disponible"), std::string::npos) << l;
    EXPECT_EQ(l.find(A(181)), std::string::npos) << l;
    char ancho[32];
    snprintf(ancho, sizeof ancho, "%g ", izq);
    std::vector<std::string> orden = {"1. " + E(170), A(176) + ": " + referencia, A(117), A(140), A(132), A(133), A(141),
                                      A(162), A(65)};
    for (uint16_t k = 0; k < plantas; k++) {
        char planta[64];
        snprintf(planta, sizeof planta, "%s %d", A(180).c_str(), primera + k + 1);
        orden.push_back(planta);
        if (k == 0) orden.push_back(ancho);
        orden.push_back(n12 + "c/20");
        orden.push_back(n10 + "c/20");
        orden.push_back("100 %");
        orden.push_back("---");
    }
    orden.push_back(A(174));
    orden.push_back(A(162) + " = " + A(109));
    en_orden(l, orden);
    EXPECT_EQ(l.find("2. "), std::string::npos);   // the walls chapter alone
}

}  // namespace
