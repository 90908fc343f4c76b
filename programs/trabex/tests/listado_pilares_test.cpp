// The column listing of the calculated example job written from TRABEX,
// its chapters picked in the chapter dialog: in one recorded session the
// calculation row's re-reinforcement, the column-entry mode's listings row, the column listing chosen, the
// materials sub-chapter and the reinforcement chapter unmarked and the
// worst cases and the measurement marked, the dialog accepted, the listing's box and the
// listings box closed.  The job's listing file then holds the marked
// chapters only, numbered over the marked ones, with the job data's steels
// tables read from the job's own materials, the worst cases of every
// column and the measurement of the columns floor by floor.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "celdas_listado.h"
#include "acerolam.h"
#include "convers.h"
#include "datcalc.h"
#include "lstarm.h"
#include "obtramo.h"
#include "prueba_resultados.h"
#include "datmater.h"
#include "formato.h"
#include "obramat.h"
#include "pantallas_ejemplo.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "ventanas_sesion.h"
#include "unidad_trabex.h"
#include "velkmsg.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class TrabexListadoPilares : public UnidadEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_PROGRAMA, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES}, ventanas);
    }
    void lista_con_pantalla(const char *ventanas);
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    static std::string E(uint16_t n) { return msg_texto("/usr/VELK/Q8W/ENTPIL2", n); }
    // The texts appear in the listing in this order.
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

// The chapter dialog's rows in order, the check boxes from its first item:
// 577, 901, 902, 1081, 1122, 1123, 1124, then 1503 (the job has no
// reinforced-concrete wall).
const int16_t FILA_OBRA = CJ_CAPITULO_PRIMER, FILA_MATERIALES = CJ_CAPITULO_PRIMER + 1,
              FILA_ARMADOS = CJ_CAPITULO_PRIMER + 3, FILA_HIPOTESIS = CJ_CAPITULO_PRIMER + 4,
              FILA_ARRANQUES = CJ_CAPITULO_PRIMER + 5, FILA_PESIMOS = CJ_CAPITULO_PRIMER + 6,
              FILA_MEDICION = CJ_CAPITULO_PRIMER + 7;

TEST_F(TrabexListadoPilares, LosCapitulosMarcadosEnElDialogoLleganAlFichero)
{
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
    ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);   // the columns designed first
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(21, 741).clic_item(-1, 0);
    g.clic_item(FRT_DLG_CAPITULOS, FILA_MATERIALES)
        .clic_item(FRT_DLG_CAPITULOS, FILA_ARMADOS)
        .clic_item(FRT_DLG_CAPITULOS, FILA_PESIMOS)
        .clic_item(FRT_DLG_CAPITULOS, FILA_MEDICION)
        .clic_aceptar(FRT_DLG_CAPITULOS)
        .clic_aceptar(-1)
        .clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");

    // The job's materials, as the listing must show them.
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    EXPECT_TRUE(vdefObra.calculada);
    dmater_lee_datmater(vdefObra.normaHorm, 1);
    char *barras = obra_nombre_material(&vdefObra.acero_barras_pilares);
    char *estribos = obra_nombre_material(&vdefObra.acero_estr_pilares);
    ASSERT_NE(barras, nullptr);
    ASSERT_NE(estribos, nullptr);
    const std::string n_barras = barras, n_estribos = estribos;
    cad_libera(barras);
    cad_libera(estribos);

    const std::filesystem::path lst = dat.parent_path() / "EJEMPLO.LST";
    ASSERT_TRUE(std::filesystem::exists(lst));
    const std::string l = UnidadPrueba::lee(lst);
    // 577 is chapter 1 with its job data as 1.1 (the materials unmarked),
    // the reinforcement gone, the worst cases chapter 2 with the columns'
    // table as 2.1, the measurement chapter 3
    en_orden(l, {"1. " + E(577), "1.1 " + E(902), "1.1." + E(1252), E(1003), n_barras, E(1004), n_estribos,
                 "1.1." + E(1253), E(1295), E(1010), E(1012), "1.1." + E(1392), "2. " + E(1124), "2.1 ",
                 E(1117), E(1121), "3. " + E(1503)});
    EXPECT_EQ(l.find(E(901)), std::string::npos);
    EXPECT_EQ(l.find("2. " + E(1081)), std::string::npos);
    EXPECT_EQ(l.find("4. "), std::string::npos);
    // the measurement groups the columns as the column drawings do: the
    // chapter is there, floor by floor.  Its closed tie by hand: a 0.30
    // square with 12 mm corner bars and 6 mm ties at the job's tie cover c:
    // side 0.30 - 2 (c + 0.006 + 0.006) + (12 + 6) / 1000 in whole cm, four
    // sides + 2 x 0.012 + 2 x 0.05 hooks (112 cm at c = 2 cm).
    EXPECT_EQ(l.find("Opci\xA2n no disponible en esta versi\xA2n"), std::string::npos);
    const std::string medicion = l.substr(l.find("3. " + E(1503)));
    const double c = vdefObra.datosRes.opcPil->recubrimiento_geometrico_estribos / 100.0;
    const double lado = std::floor((0.30 - 2 * (c + 0.012) + 0.018) * 100 + 0.5) / 100;
    const int cerco = (int)std::floor((4 * lado + 0.024 + 0.10) * 100 + 0.5);
    EXPECT_EQ(cerco, 112);
    for (const char *nl : {"\r\n", "\n"})
        if (medicion.find(std::string(nl) + "0.30x0.30" + nl) != std::string::npos) {
            EXPECT_NE(medicion.find(std::string(nl) + std::to_string(cerco) + nl), std::string::npos);
        }
    en_orden(medicion, {"0.30x0.30", "Total planta   1", "Total planta   4"});
    // every column of the table with the sets' axial, 5 t
    const std::string tabla = l.substr(l.find("2. " + E(1124)), l.find("3. " + E(1503)) - l.find("2. " + E(1124)));
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const std::string ref = vdefObra.pilar[i].ref;
        EXPECT_TRUE(tabla.find("\n" + ref + "\r\n") != std::string::npos ||
                    tabla.find("\n" + ref + "\n") != std::string::npos)
            << ref;
    }
    EXPECT_NE(tabla.find("  5.00"), std::string::npos);
    // the profile steels: the rolled one by its name, its modulus
    // 2.1e7 t/m2 shown in kp/cm2
    const material_t &lam = vdefObra.acero_perfiles_lam_pilares;
    ASSERT_EQ(lam.tipo, MAT_ACERO_PERFIL_LAM);
    ASSERT_LT(lam.indice, acerolam_num_aceros());
    en_orden(l, {E(1012), acerolam_nombre(lam.indice), "2100000.00", "1.1." + E(1392)});
}

// The forces chapters marked in the dialog list the calculated job's
// forces file: its values written by the test, every component of every
// solver hypothesis at file point g being g + 1 plus a hundredth a
// component (Qx negative).
TEST_F(TrabexListadoPilares, LosCapitulosDeEsfuerzosListanElFicheroDeEsfuerzos)
{
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
    ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    ASSERT_GT(vdefObra.numPilares, 0);
    const uint16_t front = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    int puntos = 0;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) puntos += 2 * obtramo_num_tramos(&vdefObra.pilar[i]);
    std::vector<prueba_punto_t> pts;
    for (int g = 0; g < puntos; g++)
        pts.push_back(prueba_punto_t(front, prueba_esf_t{g + 1.00, g + 1.04, g + 1.05, -(g + 1.02), g + 1.01, g + 1.03}));
    char *ruta = opath_fichero_obra_tmp(vdefObra.nombre, ".EHP");
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sis, sizeof sis);
    cad_libera(ruta);
    UnidadPrueba::escribe(sis, prueba_ehp(pts));
    // what the listing must show: the first column's first hypothesis at
    // its start and at the bottom of its top span
    const pilar_t &p0 = vdefObra.pilar[0];
    ASSERT_TRUE(p0.gpi == 0 || p0.cimentacion_o_apeo == 'C');
    const std::string ref = p0.ref;
    const double coef = vdefObra.datosCalc->coefH[0];
    const int pie_arriba = 2 * (obtramo_num_tramos(&p0) - 1);
    obra_libera(&vdefObra);

    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(21, 741).clic_item(-1, 0);
    g.clic_item(FRT_DLG_CAPITULOS, FILA_OBRA)
        .clic_item(FRT_DLG_CAPITULOS, FILA_ARMADOS)
        .clic_item(FRT_DLG_CAPITULOS, FILA_HIPOTESIS)
        .clic_item(FRT_DLG_CAPITULOS, FILA_ARRANQUES)
        .clic_aceptar(FRT_DLG_CAPITULOS)
        .clic_aceptar(-1)
        .clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");

    const std::string l = UnidadPrueba::lee(dat.parent_path() / "EJEMPLO.LST");
    const size_t h = l.find(E(1122)), a = l.find(E(1123));
    ASSERT_NE(h, std::string::npos) << l;
    ASSERT_NE(a, std::string::npos) << l;
    ASSERT_LT(h, a);
    EXPECT_EQ(l.find(E(1081)), std::string::npos);
    EXPECT_EQ(l.find(E(1124)), std::string::npos);
    const auto hip = celdas(l.substr(h, a - h)), arr = celdas(l.substr(a));
    conv_inicia();
    char n[LSTARM_TAM_NUMERO];
    EXPECT_EQ(hip.at({2, 0, 0}), ref);
    EXPECT_EQ(hip.at({1, 3, 0}), E(1379));
    lstarm_formato_numero(conv_convierte(1, 6, coef * (pie_arriba + 1.00)), n);
    EXPECT_EQ(hip.at({2, 4, 0}), n);   // N at the bottom
    lstarm_formato_numero(conv_convierte(1, 6, -coef * (pie_arriba + 1.02)), n);
    EXPECT_EQ(hip.at({2, 7, 0}), n);   // Qx, its stored sign turned
    lstarm_formato_numero(conv_convierte(1, 7, coef * (pie_arriba + 2.04)), n);
    EXPECT_EQ(hip.at({2, 11, 0}), n);   // Mx at the top: the next point
    EXPECT_EQ(arr.at({2, 0, 0}), ref);
    snprintf(n, sizeof n, "%.2f", conv_convierte(1, 7, coef * 1.05));
    EXPECT_EQ(arr.at({2, 4, 0}), n);   // My at the start
}

// With its shear wall, designed by the calculation row's re-reinforcement:
// the reinforcement chapter's table and the worst cases chapter list every
// side of the wall by its end points.
void TrabexListadoPilares::lista_con_pantalla(const char *ventanas)
{
    ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    ASSERT_TRUE(prueba_dep_ejemplo(EJEMPLO));
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);   // columns and shear walls designed
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(21, 741).clic_item(-1, 0);
    g.clic_item(FRT_DLG_CAPITULOS, FILA_PESIMOS).clic_aceptar(FRT_DLG_CAPITULOS).clic_aceptar(-1).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, ventanas);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];

    const std::string l = UnidadPrueba::lee(dat.parent_path() / "EJEMPLO.LST");
    const size_t armado = l.find(E(1081)), pesimos = l.find(E(1124));
    ASSERT_NE(armado, std::string::npos) << l;
    ASSERT_NE(pesimos, std::string::npos) << l;
    const std::string lado = "( 0.00,  0.00) ( 3.00,  0.00)";
    const size_t primero = std::min(armado, pesimos), segundo = std::max(armado, pesimos);
    EXPECT_NE(l.substr(primero, segundo - primero).find(lado), std::string::npos) << l;
    EXPECT_NE(l.substr(segundo).find(lado), std::string::npos) << l;
}

TEST_F(TrabexListadoPilares, ConPantallaElArmadoYLosPesimosListanSusLados) { lista_con_pantalla("headless"); }

TEST_F(TrabexListadoPilares, ConPantallaElArmadoYLosPesimosListanSusLadosEnX11)
{
    VENTANAS_DE_SESION("x11");
    lista_con_pantalla("x11");
}

}  // namespace
