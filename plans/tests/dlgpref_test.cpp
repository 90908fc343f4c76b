// The bar label preferences driven on the headless screen: texts typed
// into the items as the user does, the samples of the two orders, the close
// checks; accepted, OPCDIB.DAT holds the options and the labels built from
// it follow them; cancelled, the file stays as it was.
#include "dlgpref.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "prueba_dialogo_planos.h"
#include "../../dialog/tests/prueba_guion.h"
#include "bucledlg.h"
#include "dlginfo.h"
#include "genusfon.h"
#include "opcdib.h"
#include "popupitm.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "recurgen.h"
#include "velkconf.h"

namespace {

class RotulosBarras : public PruebaDialogoPlanos {
protected:
    void SetUp() override
    {
        PruebaDialogoPlanos::SetUp();
        opcdib_descarga();
    }
    void TearDown() override
    {
        opcdib_descarga();
        PruebaDialogoPlanos::TearDown();
    }
    static bool en(int16_t id) { return D() != nullptr && D()->id == id; }
    void paso(std::function<void()> f) { guion.paso(std::move(f)); }
    static void teclea(int16_t id, const char *t)
    {
        dlg_SetFoco(D(), I(id), 0);
        dlg_SetTextoItem(D(), I(id), t);
        I(id)->func(D(), I(id), nullptr);
    }
    static void elige_radio(int16_t id)
    {
        dlg_MarcaRadioId(D(), id);
        I(id)->func(D(), I(id), nullptr);
    }
    static std::string texto(int16_t id)
    {
        const char *t = dlg_GetTextoItem(I(id));
        return t != nullptr ? t : "";
    }
    void acepta()
    {
        paso([] {
            if (en(DLGPREF_DIALOGO)) GuionPrueba::clic_id(0);
        });
    }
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
    std::string fichero() { return UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/OPCDIB.DAT")); }
};

// The prefix of the position made "Ø" and the position put first: the
// samples follow; a length prefix of seven letters is stored as its first
// four, one holding a bracket leaves the old one; an empty position prefix
// and, with the position first, an empty suffix keep the dialog open with
// their texts.  Accepted: OPCDIB.DAT at version 5 holds the options and a
// bar's label is built from them.
TEST_F(RotulosBarras, PrefijosOrdenYComprobaciones)
{
    std::vector<std::string> vistos;
    paso([&] {
        ASSERT_TRUE(en(DLGPREF_DIALOGO));
        EXPECT_EQ(texto(DLGPREF_PREFIJO_POSICION), "P");
        EXPECT_TRUE(dlg_ItemMarcado(I(DLGPREF_NUMERO_PRIMERO)));
        EXPECT_NE(di_TextoDeItem(I(DLGPREF_TEXTO)), nullptr);
        vistos.push_back(texto(DLGPREF_NUMERO_PRIMERO));
        teclea(DLGPREF_PREFIJO_POSICION, "\x9D  ");   // trailing blanks go
        vistos.push_back(texto(DLGPREF_PREFIJO_POSICION));
        vistos.push_back(texto(DLGPREF_NUMERO_PRIMERO));
        vistos.push_back(texto(DLGPREF_POSICION_PRIMERO));
        teclea(DLGPREF_PREFIJO_LONGITUD, "LONGITU");
        vistos.push_back(texto(DLGPREF_PREFIJO_LONGITUD));
        teclea(DLGPREF_PREFIJO_LONGITUD, "L[");
        vistos.push_back(texto(DLGPREF_PREFIJO_LONGITUD));
        teclea(DLGPREF_SUFIJO_POSICION, "");
        elige_radio(DLGPREF_POSICION_PRIMERO);
    });
    acepta();
    caja();   // the position first needs its suffix
    paso([&] {
        ASSERT_TRUE(en(DLGPREF_DIALOGO));
        teclea(DLGPREF_SUFIJO_POSICION, ")");
        teclea(DLGPREF_PREFIJO_SEPARACION, " ");
    });
    acepta();
    caja();   // the spacing's prefix is empty
    paso([&] {
        ASSERT_TRUE(en(DLGPREF_DIALOGO));
        teclea(DLGPREF_PREFIJO_SEPARACION, "cada");
        pop_SetSeleccion(D(), DLGPREF_TAMANYO1, 4);
    });
    acepta();
    ASSERT_EQ(dlgpref_opciones(), 1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"3P17L=2.5 3P17c/0.25", "\x9D", "3\x9D" "17L=2.5 3\x9D" "17c/0.25",
                                                "\x9D" "173L=2.5 \x9D" "173c/0.25", "LONG", "LONG"}));
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_NE(cajas[0].find("sufijo"), std::string::npos) << cajas[0];
    EXPECT_NE(cajas[1].find("prefijos"), std::string::npos) << cajas[1];

    const std::string f = fichero();
    EXPECT_EQ(f.substr(0, 2), "5\t");
    EXPECT_NE(f.find("\x9D\r\n)\r\n1\t"), std::string::npos) << f;
    opcdib_descarga();   // the labels read the file again
    char r[100];
    opcdib_rotulo(r, sizeof r, NULL, USHRT_MAX, 4, "#12", 9, CIERTO, 3.2, DBL_MAX, 0, 2, DBL_MAX, 0, 2);
    EXPECT_STREQ(r, "\x9D" "9)4#12LONG3.2");
    opcdib_t o = {};
    opcdib_lee(&o);
    EXPECT_EQ(o.tam_rotulo1, 4);
    EXPECT_STREQ(o.prefijo_separacion, "cada");
}

// Cancelled: nothing written.
TEST_F(RotulosBarras, CanceladoNoGraba)
{
    paso([&] { teclea(DLGPREF_PREFIJO_POSICION, "X"); });
    paso([] { dlg_TerminaDlog(0); });
    EXPECT_EQ(dlgpref_opciones(), 0);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/OPCDIB.DAT")));
}

}   // namespace
