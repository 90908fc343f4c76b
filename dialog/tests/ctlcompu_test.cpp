// Tests of the composite controls: the job key read back upper-cased, a
// cut text, the picture grid with hidden pictures, scaled user items with
// and without a world window, the plus and minus buttons beside a list and
// the plan-view dialog's layout.
#include "ctlcompu.h"
#include "dlginfo.h"
#include "escalas.h"
#include "menures.h"
#include "popupitm.h"
#include "velkstr.h"
#include "prueba_dialogo.h"
#include "prueba_guion.h"

namespace {

class Controles : public PruebaDialogo {
protected:
    GuionPrueba guion;
    qdlog d = nullptr;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        esc_Inicializa();
        ctl_Reinicia();
        guion.instala(principal);
        d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    }
    void TearDown() override
    {
        dlg_LiberaDlog(d);
        guion.quita();
        PruebaDialogo::TearDown();
    }
    qitem nuevo(int16_t id, BYTE tipo, const char *texto, rect16_t r)
    {
        qitem it = dlg_NuevoItemSinVentana(d, nullptr, id, r.left, r.top, r.right, r.bottom, 1, texto, 7, tipo, nullptr,
                                           nullptr);
        it->ritem = r;
        return it;
    }
};

TEST_F(Controles, ClaveDeObraEnMayusculasYTitulo)
{
    qitem clave = nuevo(1, _EditText, "[8]obra1   ", {0, 0, 80, 20});
    qitem titulo = nuevo(2, _TextoEstatico, "[20]", {0, 30, 200, 50});
    char *k = cad_duplica("VIEJA");
    char *t = cad_duplica("");
    ctl_LeeClaveObra(d, clave, titulo, &k, &t);
    EXPECT_STREQ(k, "OBRA1");
    EXPECT_STREQ(t, "OBRA1");
    EXPECT_STREQ(dlg_GetTextoItem(clave), "OBRA1");
    // an empty field keeps the key; a title already there stays
    dlg_SetTextoItem(d, clave, "   ");
    cad_libera(t);
    t = cad_duplica("Edificio");
    ctl_LeeClaveObra(d, clave, titulo, &k, &t);
    EXPECT_STREQ(k, "OBRA1");
    EXPECT_STREQ(t, "Edificio");
    EXPECT_STREQ(dlg_GetTextoItem(clave), "OBRA1");
    char *leido = cad_duplica("x");
    dlg_SetTextoItem(d, titulo, "Norte  ");
    EXPECT_STREQ(ctl_LeeTextoItem(titulo, &leido), "Norte");
    cad_libera(leido);
    cad_libera(k);
    cad_libera(t);
}

TEST_F(Controles, TextoCortadoConDosPuntos)
{
    qitem it = nuevo(1, _TextoEstatico, "", {0, 0, 200, 20});
    ctl_SetTextoCortado(d, it, "ABCDEFGHIJKL", 8);
    EXPECT_STREQ(dlg_GetTextoItem(it), "ABCDEF..");
    ctl_SetTextoCortado(d, it, "CORTO", 8);
    EXPECT_STREQ(dlg_GetTextoItem(it), "CORTO");
}

TEST_F(Controles, RejillaDeImagenesConOcultas)
{
    const int16_t visibles[8] = {1, 1, 0, 1, 1, 0, 1, 1};
    std::vector<int16_t> ids;
    rect16_t septima = {};
    guion.paso([&] {
        for (qitem it = dlg_GetDlogPtr()->primerItem; it != nullptr; it = it->siguiente) ids.push_back(it->id);
        septima = dlg_GetItem(dlg_GetDlogPtr(), 7)->ritem;
        GuionPrueba::clic_id(4);   // the third picture shown
    });
    EXPECT_EQ(ctl_DlogBitmaps(8, visibles, nullptr, SHRT_MAX, SHRT_MAX, -1, 0, 2, 4, 40, 32, 1), 3);
    EXPECT_EQ(ids, (std::vector<int16_t>{1, 2, 4, 5, 7, 8}));
    EXPECT_EQ(septima.left, 8);            // first of the second row
    EXPECT_EQ(septima.top, 8 + 32 + 4);
    guion.paso([] { plat_entrada_tecla(PLAT_VK_ESCAPE); });
    EXPECT_EQ(ctl_DlogBitmaps(8, visibles, nullptr, 100, 100, -1, 0, 2, 4, 40, 32, 6), 6);
    guion.paso([] { plat_entrada_tecla(PLAT_VK_RETURN); });
    EXPECT_EQ(ctl_DlogBitmaps(8, visibles, nullptr, SHRT_MAX, SHRT_MAX, -1, 0, 2, 4, 40, 32, 6), 0);
}

struct Escena {
    int16_t limites = 0;
    int dibujos = 0, pulsaciones = 0, liberada = 0;
    int16_t salidaAlDibujar = -1;
    double x = 0, y = 0;
};
static int16_t limites(qdlog, qitem, void *p, double *x0, double *y0, double *x1, double *y1)
{
    *x0 = 0, *y0 = 0, *x1 = 10, *y1 = 10;
    return static_cast<Escena *>(p)->limites;
}
static void dibujo(qdlog, qitem, void *p)
{
    static_cast<Escena *>(p)->dibujos++;
    static_cast<Escena *>(p)->salidaAlDibujar = e0_Salida();
}
static void pulsacion(qdlog, qitem, qevt, vplan_salida_t *, void *p, double x, double y)
{
    Escena *e = static_cast<Escena *>(p);
    e->pulsaciones++;
    e->x = x;
    e->y = y;
}
static void libera(void *p) { static_cast<Escena *>(p)->liberada++; }

TEST_F(Controles, ElementoConEscala)
{
    Escena e;
    qitem it = nuevo(1, _UserItem, "", {100, 100, 300, 300});
    ctl_UserItemEscala(d, it, limites, dibujo, pulsacion, libera, &e);
    EXPECT_EQ(ctl_GetDatosUserItemEscala(it), &e);
    int16_t antes = e0_Salida();
    evento_t clic = {};
    clic.tipo = _EVT_MOUSE;
    clic.boton = '1';
    clic.posicion = 200u | (200u << 16);
    // without a world window: nothing drawn, clicks ignored, the output left alone
    ctl_DibujaUserItemEscala(d, it);
    ctl_PulsaUserItemEscala(d, it, &clic);
    EXPECT_EQ(e.dibujos, 0);
    EXPECT_EQ(e.pulsaciones, 0);
    EXPECT_EQ(ctl_EscalaUserItem(it)->hayEscala, 0);
    EXPECT_EQ(e0_Salida(), antes);
    // with one: drawn on the item, a click at its centre is the window's centre
    e.limites = 1;
    ctl_DibujaUserItemEscala(d, it);
    EXPECT_EQ(e.dibujos, 1);
    EXPECT_EQ(e.salidaAlDibujar, e0_USERITEM);
    EXPECT_EQ(e0_Salida(), antes);
    ctl_PulsaUserItemEscala(d, it, &clic);
    EXPECT_EQ(e.pulsaciones, 1);
    EXPECT_NEAR(e.x, 5, 0.1);
    EXPECT_NEAR(e.y, 5, 0.1);
    EXPECT_EQ(e0_Salida(), antes);
    dlg_LiberaDlog(d);   // frees the record through its free function
    d = nullptr;
    EXPECT_EQ(e.liberada, 1);
}

static void nada(qdlog, qitem) {}

TEST_F(Controles, BotonesMasMenosJuntoALaLista)
{
    nuevo(5, _ListaItem, "", {10, 10, 200, 150});
    qitem mas = nuevo(2, _UserItem, "", {0, 0, 1, 1});
    qitem menos = nuevo(3, _UserItem, "", {0, 0, 1, 1});
    qitem copia = nuevo(4, _UserItem, "", {0, 0, 1, 1});
    ctl_BotonesMasMenos(d, 5, 2, 3, 4, nada, nada, nullptr, FALSO);
    EXPECT_EQ(mas->ritem.left, 204);
    EXPECT_EQ(mas->ritem.top, 10);
    EXPECT_EQ(mas->ritem.right - mas->ritem.left, 24);
    EXPECT_EQ(menos->ritem.top, 10 + 24 + 4);
    EXPECT_EQ(copia->ritem.right, 1);   // no copy button: left where it was
    EXPECT_EQ(mas->func, menos->func);
    EXPECT_NE(mas->func, nullptr);
    EXPECT_EQ(copia->func, nullptr);
    // a copy button without its function is a failed check
    std::vector<std::string> r = prueba_informes([&] { ctl_BotonesMasMenos(d, -1, 2, 3, 4, nada, nada, nullptr, CIERTO); });
    ASSERT_FALSE(r.empty());
    EXPECT_NE(r[0].find("funcCopia != NULL"), std::string::npos);
}

TEST_F(Controles, DialogoDePlanta)
{
    Escena e;
    e.limites = 1;
    rect16_t vista = {}, boton = {};
    bool textoVisible = true;
    guion.paso([&] {
        qdlog p = dlg_GetDlogPtr();
        vista = dlg_GetItem(p, 2)->ritem;
        boton = dlg_GetItem(p, 1)->ritem;
        textoVisible = dlg_ItemVisible(dlg_GetItem(p, 0));
        plat_entrada_tecla(PLAT_VK_RETURN);
    });
    int16_t r = -1;
    ctl_DlogPlano(FALSO, "Planta", dibujo, limites, nullptr, &e, &r);
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(textoVisible);
    EXPECT_EQ(vista.left, 8);
    EXPECT_EQ(vista.top, 8);
    EXPECT_EQ((boton.left + boton.right) / 2, (vista.left + vista.right) / 2);   // centred under the view
    EXPECT_GT(boton.top, vista.bottom);
    EXPECT_GE(e.dibujos, 1);
}

TEST_F(Controles, DesplegableDeUnidades)
{
    qdlog v = dlg_CreaDlog(0, 0, 0, 0, "T", 7, 0);
    qitem pop = dlg_NuevoItem(v, nullptr, 1, 8, 8, 0, 0, 1, "", 7, _PopUpItem, nullptr, nullptr);
    dsc_tabla_unidades_t tabla = {};
    dsc_anyade_unidad(&tabla, 2, DSC_FIJO, nullptr);
    dsc_anyade_unidad(&tabla, 3, DSC_EXTRAIBLE, nullptr);
    EXPECT_EQ(ctl_PopUpDiscos(v, pop, &tabla, 3), 1);
    qmenu m = static_cast<qmenu>(dlg_GetDatosItem(pop));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(mnu_NumOpciones(m), 2);
    EXPECT_EQ(std::string(mnu_GetTextoOpcion(m, 0)).rfind("C: ", 0), 0u);
    EXPECT_EQ(pop_GetSeleccion(v, 1), 1);
    dsc_libera_unidades(&tabla);
    dlg_LiberaDlog(v);
}

}   // namespace
