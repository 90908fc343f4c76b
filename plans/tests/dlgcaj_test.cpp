// The title blocks of the devices, the title block's name and size and the
// title-block field texts, driven on the headless screen: steps of the
// dialog tests' script call the items' callbacks as clicks do; checked on
// the working records while the dialogs turn, on the caller's records
// after them and on the title-block folder.
#include "dlgcaj.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "prueba_dialogo_planos.h"
#include "../../dialog/tests/prueba_guion.h"
#include "bucledlg.h"
#include "dlgcampo.h"
#include "dlginfo.h"
#include "genusfon.h"
#include "listaitm.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "recurgen.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "dxcolor.h"
#include "prueba_pixel_dialogo.h"
#include "vplan.h"
#include "vplan_primitivas.h"

namespace {

class Cajetines : public PruebaDialogoPlanos {
protected:
    void SetUp() override
    {
        PruebaDialogoPlanos::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/CAJET001"));
    }
    static bool en(int16_t id) { return D() != nullptr && D()->id == id; }
    void paso(std::function<void()> f) { guion.paso(std::move(f)); }
    static void linea(int16_t id, int16_t lin)
    {
        li_SetCeldaActual(I(id), lin, 0);
        I(id)->func(D(), I(id), nullptr);
    }
    static void teclea(int16_t id, const char *t)
    {
        dlg_SetFoco(D(), I(id), 0);
        dlg_SetTextoItem(D(), I(id), t);
        I(id)->func(D(), I(id), nullptr);
    }
    static std::string texto(int16_t id)
    {
        const char *t = dlg_GetTextoItem(I(id));
        return t != nullptr ? t : "";
    }
    void acepta(int16_t dlg)
    {
        paso([=] {
            if (en(dlg)) GuionPrueba::clic_id(dlg_GetItem(D(), 0)->tipo == _BotonOK ? 0 : D()->OKBoton->id);
        });
    }
    void cancela(int16_t dlg)
    {
        paso([=] {
            if (en(dlg)) dlg_TerminaDlog(0);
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
    // A title block of the folder: its size file and a drawing.
    void cajetin(const char *nombre, double ancho, double alto)
    {
        ASSERT_TRUE(tpl_graba_dimensiones_cajetin(nombre, ancho, alto));
        UnidadPrueba::escribe(unidad.en(std::string("usr/VELK/PLANOS/CAJET001/") + nombre + ".FPL"), "x");
    }
    struct Asignaciones {
        cajetin_plano_t *a = nullptr;
        int32_t n = 0;
        explicit Asignaciones(std::initializer_list<cajetin_plano_t> l)
        {
            n = (int32_t)l.size();
            a = static_cast<cajetin_plano_t *>(mem_calloc(l.size(), sizeof(cajetin_plano_t)));
            int32_t i = 0;
            for (const cajetin_plano_t &c : l) a[i++] = c;
        }
        ~Asignaciones()
        {
            if (a != nullptr) mem_free(a);
        }
    };
    static cajetin_plano_t ninguno(int32_t perif) { return {perif, CAJ_NINGUNO, 0, 0, ""}; }
    static cajetin_plano_t fichero(int32_t perif, const char *n)
    {
        cajetin_plano_t c = {perif, CAJ_FICHERO, 0, 0, ""};
        snprintf(c.fichero, sizeof c.fichero, "%s", n);
        return c;
    }
};

char *NOMBRES[] = {(char *)"Laser", (char *)"DXF", (char *)"Plotter"};

// The empty frame chosen for two devices, its width typed out of range (not
// kept) and then 180 mm: accepted, both devices have it 0.18 m wide; the
// third, never touched, gets no title block of its own.
TEST_F(Cajetines, ElMarcoVacioDeDosPerifericos)
{
    Asignaciones a({ninguno(0), ninguno(1)});
    std::vector<std::string> vistos;
    paso([&] {
        ASSERT_TRUE(en(DLGCAJ_DIALOGO));
        EXPECT_EQ(li_GetNumLineas(I(DLGCAJ_PERIFERICOS)), 3);
        EXPECT_EQ(dlgcaj_num_catalogo(), 2);
        EXPECT_EQ(dlgcaj_linea_cajetin(), 0);
        EXPECT_FALSE(dlg_ItemVisible(I(DLGCAJ_ANCHO)));
        linea(DLGCAJ_CAJETINES, 1);
        EXPECT_TRUE(dlg_ItemVisible(I(DLGCAJ_ANCHO)));
        linea(DLGCAJ_PERIFERICOS, 1);
        EXPECT_EQ(dlgcaj_linea_cajetin(), 0);
        linea(DLGCAJ_CAJETINES, 1);
        teclea(DLGCAJ_ANCHO, "150");
        teclea(DLGCAJ_ANCHO, "2000");
        vistos.push_back(texto(DLGCAJ_ANCHO));
        teclea(DLGCAJ_ANCHO, "0.05");
        vistos.push_back(texto(DLGCAJ_ANCHO));
        teclea(DLGCAJ_ANCHO, "180");
        teclea(DLGCAJ_ALTO, "120");
        linea(DLGCAJ_PERIFERICOS, 0);
        EXPECT_EQ(dlgcaj_linea_cajetin(), 1);
        EXPECT_EQ(texto(DLGCAJ_ANCHO), "180");
    });
    acepta(DLGCAJ_DIALOGO);
    ASSERT_EQ(dlgcaj_edita_cajetines(&a.a, &a.n, NOMBRES, 3), 1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"150", "150"}));
    ASSERT_EQ(a.n, 2);
    for (int32_t i = 0; i < 2; i++) {
        EXPECT_EQ(a.a[i].tipoCaj, CAJ_VACIO) << i;
        EXPECT_DOUBLE_EQ(a.a[i].ancho, 0.18) << i;
        EXPECT_DOUBLE_EQ(a.a[i].alto, 0.12) << i;
    }
}

// A title block of the folder chosen, then deleted: every device that used
// it has none, its files are gone, the catalogue has lost it.  A cancel
// leaves the caller's assignments as they were, though the files stay
// deleted.
TEST_F(Cajetines, BorrarElCajetinQueSeUsa)
{
    cajetin("A1", 0.42, 0.297);
    cajetin("B2", 0.2, 0.1);
    Asignaciones a({fichero(0, "b2"), fichero(1, "A1"), ninguno(2)});
    paso([&] {
        ASSERT_EQ(dlgcaj_num_catalogo(), 4);
        EXPECT_STREQ(dlgcaj_nombre_catalogo(2), "A1");
        EXPECT_EQ(dlgcaj_linea_cajetin(), 3);   // "b2": found whatever its case
        EXPECT_EQ(texto(DLGCAJ_ANCHO), "200");
        EXPECT_FALSE(dlg_ItemHabilitado(I(DLGCAJ_ANCHO)));
        linea(DLGCAJ_PERIFERICOS, 2);
        linea(DLGCAJ_CAJETINES, 2);   // A1 for the plotter too
        linea(DLGCAJ_CAJETINES, 2);
        I(DLGCAJ_BORRA)->func(D(), I(DLGCAJ_BORRA), nullptr);
        EXPECT_EQ(dlgcaj_num_catalogo(), 3);
        int32_t n = 0;
        const cajetin_plano_t *w = dlgcaj_asignaciones(&n);
        ASSERT_EQ(n, 3);
        EXPECT_EQ(w[0].tipoCaj, CAJ_FICHERO);
        EXPECT_EQ(w[1].tipoCaj, CAJ_NINGUNO);
        EXPECT_EQ(w[2].tipoCaj, CAJ_NINGUNO);
        EXPECT_EQ(dlgcaj_linea_cajetin(), 0);
    });
    cancela(DLGCAJ_DIALOGO);
    ASSERT_EQ(dlgcaj_edita_cajetines(&a.a, &a.n, NOMBRES, 3), 0);
    EXPECT_EQ(a.a[1].tipoCaj, CAJ_FICHERO);
    EXPECT_STREQ(a.a[1].fichero, "A1");
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/CAJET001/A1.CAJ")));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/CAJET001/A1.FPL")));
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/CAJET001/B2.CAJ")));
}

// A title block's name must be a plain base name of at most 8 characters:
// a device name, a path and an empty name each keep the dialog open with
// "#665#"; a name typed in small letters is handed back in capitals, with
// the size typed in millimetres (one out of range not kept).
TEST_F(Cajetines, NombreYTamanyoDeUnCajetin)
{
    std::string nombre = "nombre";
    double ancho = 0.1, alto = 0.1;
    std::vector<std::string> vistos;
    paso([&] {
        ASSERT_TRUE(en(DIMCAJ_DIALOGO));
        EXPECT_EQ(texto(DIMCAJ_NOMBRE), "nombre");
        EXPECT_EQ(texto(DIMCAJ_ANCHO), "100");
    });
    for (const char *malo : {"PRN", "LPT1", "../x", "a/b", ""}) {
        paso([=] { teclea(DIMCAJ_NOMBRE, malo); });
        acepta(DIMCAJ_DIALOGO);
        caja();
    }
    paso([&] {
        ASSERT_TRUE(en(DIMCAJ_DIALOGO));
        teclea(DIMCAJ_NOMBRE, "cj1");
        teclea(DIMCAJ_ANCHO, "0.05");
        vistos.push_back(texto(DIMCAJ_ANCHO));
        teclea(DIMCAJ_ANCHO, "180");
        teclea(DIMCAJ_ALTO, "1000.5");
        vistos.push_back(texto(DIMCAJ_ALTO));
    });
    acepta(DIMCAJ_DIALOGO);
    ASSERT_EQ(dimcaj_dimensiones(&nombre, &ancho, &alto), 1);
    ASSERT_EQ(cajas.size(), 5u);
    for (const std::string &c : cajas) EXPECT_NE(c.find("no v\xA0lido"), std::string::npos) << c;
    EXPECT_EQ(nombre, "CJ1");
    EXPECT_DOUBLE_EQ(ancho, 0.18);
    EXPECT_DOUBLE_EQ(alto, 0.1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"100", "100"}));

    // cancelled: nothing handed back
    paso([&] { teclea(DIMCAJ_NOMBRE, "otro"); });
    cancela(DIMCAJ_DIALOGO);
    EXPECT_EQ(dimcaj_dimensiones(&nombre, &ancho, &alto), 0);
    EXPECT_EQ(nombre, "CJ1");
}

// The field texts: the whole name of the chosen field shown, a text typed
// in column 1; accepted, the list holds it; cancelled, the list as it was.
TEST_F(Cajetines, TextosDeLosCampos)
{
    tipo_plano_t t = {};
    t.numCampos = 2;
    t.campoCaj = static_cast<campo_cajetin_t *>(mem_calloc(2, sizeof(campo_cajetin_t)));
    t.campoCaj[0] = {cad_duplica("@PROYECTISTA_DE_LA_OBRA"), cad_duplica("")};
    t.campoCaj[1] = {cad_duplica("@FECHA"), cad_duplica("enero")};
    paso([&] {
        ASSERT_TRUE(en(DLGCAMPO_DIALOGO));
        EXPECT_STREQ(dlgcampo_texto_celda(0, 0), "@PROYECTISTA_DE");
        EXPECT_STREQ(dlgcampo_texto_celda(1, 1), "enero");
        EXPECT_EQ(texto(DLGCAMPO_NOMBRE), "@PROYECTISTA_DE_LA_OBRA");
        linea(DLGCAMPO_LISTA, 1);
        EXPECT_EQ(texto(DLGCAMPO_NOMBRE), "@FECHA");
        dlgcampo_cambia_celda(0, 1, "Ana");
        dlgcampo_cambia_celda(1, 1, "marzo de 2027");
    });
    acepta(DLGCAMPO_DIALOGO);
    ASSERT_EQ(dlgcampo_edita_campos(&t), 1);
    EXPECT_STREQ(t.campoCaj[0].valor, "Ana");
    EXPECT_STREQ(t.campoCaj[1].valor, "marzo de 2027");
    EXPECT_STREQ(t.campoCaj[1].nombre, "@FECHA");
    paso([&] { dlgcampo_cambia_celda(0, 1, "Otro"); });
    cancela(DLGCAMPO_DIALOGO);
    EXPECT_EQ(dlgcampo_edita_campos(&t), 0);
    EXPECT_STREQ(t.campoCaj[0].valor, "Ana");
    tpl_libera_tipo_plano(&t);
}

}   // namespace

namespace {

// The ink of item 11 inside its frame: on its middle row and middle column
// and in all (pixels that are not the preview's background).
struct tinta_t {
    int fila = 0, columna = 0, total = 0, area = 0;
};
tinta_t tinta_muestra(void)
{
    qdlog d = dlg_GetDlogPtr();
    qitem it = dlg_GetItem(d, DLGCAJ_MUESTRA);
    dlg_RedibujaItem(d, it);
    const rect16_t r = it->ritem;
    const int mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
    tinta_t t;
    t.area = (r.bottom - r.top - 10) * (r.right - r.left - 10);
    for (int y = r.top + 5; y < r.bottom - 5; y++)
        for (int x = r.left + 5; x < r.right - 5; x++) {
            const bool tinta = prueba_pixel_dialogo(d, x, y) != pal_Color(0);
            t.total += tinta;
            t.fila += tinta && y == my;
            t.columna += tinta && x == mx;
        }
    return t;
}

}   // namespace

// The preview of item 11: a title block of the folder (its outline 200 x
// 100 mm) drawn into the item, its top and right edges inside the frame;
// no title block and the empty frame leave the item clear.
TEST_F(Cajetines, LaVistaPreviaDelCajetin)
{
    ASSERT_TRUE(tpl_graba_dimensiones_cajetin("T1", 0.2, 0.1));
    char ruta[VELK_MAX_PATH];
    ASSERT_TRUE(tpl_ruta_cajetin("T1", "FPL", ruta));
    vplan_salida_t *f = vplan_crea_salida_fpl(ruta);
    ASSERT_NE(f, nullptr);
    vplan_linea(f, 0, 0, 0.2, 0);
    vplan_linea(f, 0.2, 0, 0.2, 0.1);
    vplan_linea(f, 0.2, 0.1, 0, 0.1);
    vplan_linea(f, 0, 0.1, 0, 0);
    vplan_cierra_salida(f);
    Asignaciones a({fichero(0, "T1"), ninguno(1)});
    tinta_t cajetin, ninguno_, vacio;
    paso([&] {
        ASSERT_TRUE(en(DLGCAJ_DIALOGO));
        ASSERT_EQ(dlgcaj_linea_cajetin(), 2);
        cajetin = tinta_muestra();
        linea(DLGCAJ_PERIFERICOS, 1);
        ninguno_ = tinta_muestra();
        linea(DLGCAJ_CAJETINES, 1);
        vacio = tinta_muestra();
    });
    cancela(DLGCAJ_DIALOGO);
    ASSERT_EQ(dlgcaj_edita_cajetines(&a.a, &a.n, NOMBRES, 2), 0);
    EXPECT_GE(cajetin.fila, 1);      // the right edge
    EXPECT_GE(cajetin.columna, 1);   // the top edge
    EXPECT_LT(cajetin.total, cajetin.area / 4);
    EXPECT_EQ(ninguno_.total, 0);
    EXPECT_EQ(vacio.total, 0);
}
