// Tests of the mode's interchange row: export of the job to the file the
// person picks, import of a file into a new job, the warning of a refused
// file naming it, and a cancelled choice that changes nothing.
#include "imp_exp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../../../job/tests/cajas_obra.h"
#include "ep2menu.h"
#include "ep2ops.h"
#include "obra.h"
#include "plat_dlgcomun.h"
#include "prueba_pantalla_planta.h"
#include "prueba_intercambio.h"
#include "prueba_obra.h"
#include "velkstr.h"

namespace {

const char *const TEXTO =
    "~VERSION|BRALDEN Espacial|1|\r\n"
    "~OBRA|Fila|1|1|1|0|0|\r\n"
    "~CIMENTACION|Losa|0|\r\n"
    "~GRUPO|1|Cubierta|1|\r\n"
    "~PLANTA|1|Cubierta|3|\r\n"
    "~PILAR|1|P7|2|3|0|0|5|0|0|1|S|\r\n"
    "~TRAMO_PILAR_RECT|1|1|0.3|0.3|\r\n";

class FilaIntercambio : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_copia_carpeta_modo(unidad.en("usr/VELK/Q8W"));
        // the floor program's drawing window, its boxes answered here
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        res_InicRecursos(EP_RECURSOS, 1);
        cajas_funcion() = nullptr;
        di_PonObservador(cajas_responde, nullptr);
        ep_crea_menus(CIERTO, CIERTO);
        obra_crea(&o, CIERTO, CIERTO);
        o.nombre = cad_duplica("\\OBRA.Q8E");
        o.titulo_1 = cad_duplica("Nueva");
    }
    void TearDown() override
    {
        cajas_funcion() = nullptr;
        obra_libera(&o);
        ep_quita_menus();
        di_PonObservador(nullptr, nullptr);
        pantalla_planta_cierra(&pantalla);
        msg_selecciona_catalogo(nullptr, -1);
        PruebaObra::TearDown();
    }
    // Row 2 with option k (1 import, 2 export, 0 cancelled) of its box.
    std::vector<std::string> fila(int16_t k)
    {
        // option k is the box's item k - 1; its button ends the box
        cajas_funcion() = [k](qdlog d) {
            if (k == 0) {
                dlg_TerminaDlog(0);
                return;
            }
            qitem it = dlg_GetItem(d, (int16_t)(k - 1));
            it->func(d, it, nullptr);
        };
        return prueba_informes([&] { EXPECT_EQ(ep_op_intercambio(0, 2, &o), -1); });
    }
    void escribe(const std::string &nombre, const std::string &texto)
    {
        std::ofstream f(unidad.en(nombre), std::ios::binary);
        f << texto;
    }
    obra_t o{};
    pantalla_planta_t pantalla;
};

TEST_F(FilaIntercambio, LaFilaImportaYExportaElFicheroElegido)
{
    escribe("ENTRA.TXT", TEXTO);
    plat_dlgcomun_encola("\\ENTRA.TXT", FALSO);
    EXPECT_TRUE(fila(1).empty());
    ASSERT_EQ(o.numPilares, 1);
    EXPECT_STREQ(o.pilar[0].ref, "P7");
    EXPECT_STREQ(o.titulo_1, "Fila");

    plat_dlgcomun_encola("\\SALE.TXT", FALSO);
    EXPECT_TRUE(fila(2).empty());
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SALE.TXT")), TEXTO);

    // cancelled, at the box or at the file: nothing is written or changed
    EXPECT_TRUE(fila(0).empty());
    EXPECT_TRUE(fila(2).empty());   // no answer queued: the file dialog is cancelled
    EXPECT_EQ(o.numPilares, 1);
}

TEST_F(FilaIntercambio, UnFicheroRechazadoSeNombraYLaObraNoCambia)
{
    escribe("MALO.TXT", std::string(TEXTO).substr(0, std::string(TEXTO).find("~PILAR")));
    plat_dlgcomun_encola("\\MALO.TXT", FALSO);
    const auto cajas = fila(1);
    ASSERT_FALSE(cajas.empty());
    EXPECT_NE(cajas.back().find("MALO.TXT"), std::string::npos) << cajas.back();
    EXPECT_EQ(o.numGrupos, 0);
    EXPECT_STREQ(o.titulo_1, "Nueva");
}

}  // namespace
