// The beam drawing options dialog run modally with scripted steps on a
// drive with the installation's archive and no options file (the defaults): the hook length's item rule
// (a table of typed texts), the two pages, the text-size dialog opened from
// it, accepted (the options file and archive hold the dialog's values, the
// notice of a change that needs the plans drawn again) and cancelled
// (nothing written, even after the text sizes were saved by their own
// dialog).
#include "dgopcvig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../tests/prueba_dialogo_planos.h"
#include "../../../dialog/tests/prueba_guion.h"
#include "defplano_opc.h"
#include "dgtamtxt.h"
#include "dlginfo.h"
#include "fncplano.h"
#include "genusfon.h"
#include "opdvigas.h"
#include "popupitm.h"
#include "prueba_archivo.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "recurgen.h"
#include "velkconf.h"

namespace {

TEST(PatillaEstribos, SoloDecimalesLlanosDe1A99)
{
    const struct {
        const char *texto;
        int16_t esperado;
    } casos[] = {{"12.9", 12}, {"99.6", 99}, {"1", 1},      {" 7 ", 7},  {"1.", 1},  {"abc", 40}, {"1e3", 40},
                 {"0", 40},    {"0.5", 40},  {"100", 40},   {"5x", 40},  {"", 40},   {"-3", 40},  {"1.2.3", 40},
                 {".", 40},    {"+5", 40}};
    for (const auto &c : casos) EXPECT_EQ(dgopcvig_lee_patilla(c.texto, 40), c.esperado) << "\"" << c.texto << "\"";
    EXPECT_EQ(dgopcvig_lee_patilla(NULL, 40), 40);
}

class DialogoOpcionesVigas : public PruebaDialogoPlanos {
protected:
    void SetUp() override
    {
        PruebaDialogoPlanos::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/ARCHIVO"));
        UnidadPrueba::escribe(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), prueba_archivo_opcion(prueba_pret_archivo_t{}));
    }
    static bool en(int16_t id) { return D() != nullptr && D()->id == id; }
    void paso(std::function<void()> f) { guion.paso(std::move(f)); }
    void clic(int16_t dlg, int16_t id)
    {
        paso([=] {
            if (en(dlg)) GuionPrueba::clic_id(id);
        });
    }
    void teclea(int16_t id, const char *t, std::vector<std::string> *vistos)
    {
        std::string s = t;
        paso([=] {
            if (!en(DGOPCVIG_DIALOGO)) return;
            dlg_SetFoco(D(), I(id), 0);
            dlg_SetTextoItem(D(), I(id), s.c_str());
            I(id)->func(D(), I(id), nullptr);
            vistos->push_back(dlg_GetTextoItem(I(id)));
        });
    }
    void elige(int16_t dlg, int16_t id, int16_t entrada)
    {
        paso([=] {
            if (!en(dlg)) return;
            pop_SetSeleccion(D(), id, entrada);
            I(id)->func(D(), I(id), nullptr);
        });
    }
    void termina(int16_t dlg, int16_t r)
    {
        paso([=] {
            if (en(dlg)) dlg_TerminaDlog(r);
        });
    }
    // The box open now noted by its text and closed (nothing when none).
    void caja()
    {
        paso([this] {
            qdlog d = D();
            if (d == nullptr || d->id >= 0) return;
            std::string t;
            for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
                const infoDlog_t *r = it->tipo == _UserItem ? di_InfoTexto(it) : nullptr;
                if (r != nullptr && r->ptxt != nullptr) t += r->ptxt;
            }
            cajas.push_back(t);
            dlg_TerminaDlog(0);
        });
    }
    std::string fichero(const char *nombre) const
    {
        const auto p = unidad.en(std::string("usr/VELK/PLANOS/") + nombre);
        return std::filesystem::exists(p) ? UnidadPrueba::lee(p) : "";
    }
};

// Accepted after every kind of change: the hook length typed 99.6 keeps 99,
// "abc" and "1e3" are refused (the item shows 99 again); a check of each
// page, the interval radio and the side 'A'; the text sizes opened and
// cancelled.  The hook length changed: the notice once.  Read back, the
// options hold it all.
TEST_F(DialogoOpcionesVigas, AceptadoGuardaLoQueMuestra)
{
    opciones_dibujo_vigas antes;
    opd_lee(&antes);
    std::vector<std::string> vistos;
    teclea(DGOPCVIG_PATILLA, "99.6", &vistos);
    teclea(DGOPCVIG_PATILLA, "abc", &vistos);
    teclea(DGOPCVIG_PATILLA, "1e3", &vistos);
    clic(DGOPCVIG_DIALOGO, 4);
    clic(DGOPCVIG_DIALOGO, DGOPCVIG_TAMANYOS);
    termina(DGTAMTXT_DIALOGO, 0);
    bool pagina2 = false;
    clic(DGOPCVIG_DIALOGO, DGOPCVIG_SIGUIENTE);
    paso([&] {
        pagina2 = en(DGOPCVIG_DIALOGO) && dlg_ItemVisible(I(27)) && !dlg_ItemVisible(I(4)) &&
                  dlg_ItemVisible(I(DGOPCVIG_ANTERIOR)) && !dlg_ItemVisible(I(DGOPCVIG_SIGUIENTE));
    });
    clic(DGOPCVIG_DIALOGO, 27);
    clic(DGOPCVIG_DIALOGO, 34);
    elige(DGOPCVIG_DIALOGO, 35, 2);
    clic(DGOPCVIG_DIALOGO, 0);
    caja();
    const std::string tamanyos = fichero("VIGAS.PLT");
    EXPECT_EQ(dgopcvig_opciones(), 1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"99", "99", "99"}));
    EXPECT_TRUE(pagina2);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("dibujen desde ahora"), std::string::npos) << cajas[0];
    opciones_dibujo_vigas o;
    opd_lee(&o);
    EXPECT_EQ(o.op_archivo_81, 99);
    EXPECT_EQ(o.op_archivo_75, antes.op_archivo_75 ? 0 : 1);
    EXPECT_EQ(o.simplificar_acotacion_anclajes, antes.simplificar_acotacion_anclajes ? FALSO : CIERTO);
    EXPECT_TRUE(o.acotar_intervalo_estribos);
    EXPECT_EQ(o.en_armadura_negativa_pasante_acotar_Izq_Der_Ambas, 'A');
    EXPECT_EQ(o.dibujar_barras_en_viga, antes.dibujar_barras_en_viga);
    EXPECT_EQ(fichero("VIGAS.PLT"), tamanyos) << "the text sizes cancelled";
    EXPECT_NE(fichero("OPCVIGAS.DAT").find("acotar_intervalo_estribos"), std::string::npos);
}

// Only a check of page 2 changed: no notice.
TEST_F(DialogoOpcionesVigas, UnCambioDeLaSegundaPaginaNoAvisa)
{
    clic(DGOPCVIG_DIALOGO, DGOPCVIG_SIGUIENTE);
    clic(DGOPCVIG_DIALOGO, 20);
    clic(DGOPCVIG_DIALOGO, 0);
    caja();
    EXPECT_EQ(dgopcvig_opciones(), 1);
    EXPECT_TRUE(cajas.empty()) << cajas[0];
}

// Cancelled after the text sizes were accepted in their own dialog: the
// sizes are saved (by that dialog), the beam options are not written.
TEST_F(DialogoOpcionesVigas, CanceladoNoGrabaAunqueLosTamanyosSeGuardaran)
{
    std::vector<std::string> vistos;
    teclea(DGOPCVIG_PATILLA, "12.9", &vistos);
    clic(DGOPCVIG_DIALOGO, 4);
    clic(DGOPCVIG_DIALOGO, DGOPCVIG_TAMANYOS);
    elige(DGTAMTXT_DIALOGO, 16, 4);
    paso([] {
        if (en(DGTAMTXT_DIALOGO)) GuionPrueba::clic_id(0);
    });
    termina(DGOPCVIG_DIALOGO, 0);
    EXPECT_EQ(dgopcvig_opciones(), 0);
    EXPECT_EQ(vistos, std::vector<std::string>{"12"});
    EXPECT_EQ(fichero("OPCVIGAS.DAT"), "") << "nothing written";
    defplano_vigas_t v = {};
    ASSERT_TRUE(defplano_lee_vigas(&v));
    EXPECT_EQ(v.tam[0], 4) << "the sizes saved by their dialog";
}

}   // namespace
