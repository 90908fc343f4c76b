// The column listing of the calculated example job written from TRABEX,
// its chapters picked in the chapter dialog: in one recorded session the
// calculation row's re-reinforcement, the column-entry mode's listings row, the column listing chosen, the
// materials sub-chapter and the reinforcement chapter unmarked and the
// worst cases and the measurement marked, the dialog accepted, the listing's box and the
// listings box closed.  The job's listing file then holds the marked
// chapters only, numbered over the marked ones, with the job data's steels
// tables read from the job's own materials and the worst cases of every
// column.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "acerolam.h"
#include "datmater.h"
#include "formato.h"
#include "obramat.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "unidad_trabex.h"
#include "velkmsg.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class TrabexListadoPilares : public UnidadEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_PROGRAMA, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES});
    }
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
const int16_t FILA_MATERIALES = CJ_CAPITULO_PRIMER + 1, FILA_ARMADOS = CJ_CAPITULO_PRIMER + 3,
              FILA_PESIMOS = CJ_CAPITULO_PRIMER + 6, FILA_MEDICION = CJ_CAPITULO_PRIMER + 7;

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
    // the measurement groups the columns as the column drawings do, which
    // this program does not hold yet: the chapter says so
    en_orden(l, {"3. " + E(1503), "Opci\xA2n no disponible en esta versi\xA2n"});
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

}  // namespace
