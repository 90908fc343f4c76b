// The floor plan definitions dialog driven on the headless screen: steps
// of the dialog tests' script call the items' callbacks as clicks do; the
// list being edited, the items shown and PLANTA.PLT are checked while the
// dialog turns and after it.
#include "dlgpluma.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "prueba_dialogo_planos.h"
#include "../../dialog/tests/prueba_guion.h"
#include "bucledlg.h"
#include "carpeta.h"
#include "defplano.h"
#include "dlginfo.h"
#include "genusfon.h"
#include "listaitm.h"
#include "popupitm.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "recurgen.h"
#include "plat_png.h"
#include "plat_ventana.h"
#include "velkconf.h"

namespace {

class DialogoDefinicionesPlanta : public PruebaDialogoPlanos {
protected:
    lista_planos_planta_t lista = {};

    void TearDown() override
    {
        defplano_libera_planta(&lista);
        PruebaDialogoPlanos::TearDown();
    }
    static bool en(int16_t id) { return D() != nullptr && D()->id == id; }
    static bool ve(int16_t id) { return dlg_ItemVisible(I(id)); }
    static defplano_planta_t &P()
    {
        const lista_planos_planta_t *l = dlgpluma_lista_trabajo();
        return l->plano[dlgpluma_fila()];
    }
    void paso(std::function<void()> f) { guion.paso(std::move(f)); }
    // What a click on the item does: a check box toggles, then its callback.
    static void pulsa(int16_t id)
    {
        qitem it = I(id);
        if (it->tipo == _CajaChequeo) dlg_MarcaItem(it, !dlg_ItemMarcado(it));
        if (it->tipo == _RadioBoton) dlg_MarcaRadioId(D(), id);
        it->func(D(), it, nullptr);
    }
    static void marca(int16_t id, bool si)
    {
        if (dlg_ItemMarcado(I(id)) != (si ? CIERTO : FALSO)) pulsa(id);
    }
    static void elige(int16_t id, int16_t entrada)
    {
        pop_SetSeleccion(D(), id, entrada);
        I(id)->func(D(), I(id), nullptr);
    }
    static void teclea(int16_t id, const char *t)
    {
        dlg_SetFoco(D(), I(id), 0);
        dlg_SetTextoItem(D(), I(id), t);
        I(id)->func(D(), I(id), nullptr);
    }
    void acepta()
    {
        paso([] {
            if (en(DLGPLUMA_DIALOGO)) GuionPrueba::clic_id(DLGPLUMA_ACEPTAR);
        });
    }
    void cancela()
    {
        paso([] {
            if (en(DLGPLUMA_DIALOGO)) dlg_TerminaDlog(0);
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
    std::string fichero() { return UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/PLANTA.PLT")); }
    // The installation's set as the plans read it (written the first time).
    void lee()
    {
        defplano_libera_planta(&lista);
        ASSERT_TRUE(defplano_lee_planta(&lista));
        ASSERT_GE(lista.numero, 2);
    }
};

// A new definition, a copy of it renamed and with its slab reinforcement
// switched off on its page: accepted, PLANTA.PLT read back holds the two
// after the installation's, the copy without reinforcement, and the index
// handed back is the copy's.
TEST_F(DialogoDefinicionesPlanta, NuevaCopiaRenombradaSinArmadoYAceptada)
{
    lee();
    const int32_t n = lista.numero;
    const std::string primero = lista.plano[0].nombre;
    paso([&] {
        ASSERT_TRUE(en(DLGPLUMA_DIALOGO));
        EXPECT_EQ(li_GetNumLineas(I(DLGPLUMA_LISTA)), n);
        EXPECT_EQ(dlgpluma_fila(), 0);
        EXPECT_EQ(std::string(li_TextoCelda(I(DLGPLUMA_LISTA), 0, 0)), primero.substr(0, 10));
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGPLUMA_NOMBRE)), primero.c_str());
        EXPECT_EQ(dlgpluma_pagina(), 0);
        EXPECT_TRUE(ve(8));       // the columns' page
        EXPECT_FALSE(ve(20));     // the beams' is not shown
        pulsa(DLGPLUMA_NUEVO);
        ASSERT_EQ(dlgpluma_lista_trabajo()->numero, n + 1);
        EXPECT_EQ(dlgpluma_fila(), n);
        const std::string esperado = "Plano de planta " + std::to_string(n + 1);
        EXPECT_STREQ(P().nombre, esperado.c_str());
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGPLUMA_NOMBRE)), esperado.c_str());
        EXPECT_EQ(li_GetNumLineas(I(DLGPLUMA_LISTA)), n + 1);
        EXPECT_FALSE(ve(10));   // a blank definition: no axes, their thickness hidden
        pulsa(9);
        EXPECT_EQ(P().ejes.con, 1);
        EXPECT_TRUE(ve(10) && ve(11));
        elige(11, 3);
        EXPECT_EQ(P().ejes.grosor, 3);
        pulsa(DLGPLUMA_COPIA);
        ASSERT_EQ(dlgpluma_lista_trabajo()->numero, n + 2);
        EXPECT_EQ(dlgpluma_fila(), n + 1);
        EXPECT_EQ(P().ejes.grosor, 3);
        EXPECT_NE(P().nombre, dlgpluma_lista_trabajo()->plano[n].nombre);   // a name of its own
        teclea(DLGPLUMA_NOMBRE, "Planta sin armado de losas");
        EXPECT_STREQ(P().nombre, "Planta sin armado de losas");
        EXPECT_STREQ(li_TextoCelda(I(DLGPLUMA_LISTA), (int16_t)(n + 1), 0), "Planta sin");
        EXPECT_STREQ(dlgpluma_lista_trabajo()->plano[n].nombre, esperado.c_str());
        // the copy gets reinforcement first, then loses it on its page
        dlgpluma_elige_pagina(4);
        EXPECT_FALSE(ve(8));
        EXPECT_TRUE(ve(113));
        EXPECT_FALSE(ve(126));
        pulsa(113);
        pulsa(126);
        EXPECT_TRUE(ve(126) && ve(127) && ve(124));
        pulsa(113);
        EXPECT_EQ(P().aref_long_inf.con, 0);
        EXPECT_EQ(P().aref_diam.con, 0);
    });
    acepta();
    uint16_t indice = 0;
    EXPECT_EQ(dlgpluma_edita_planos(&lista, &indice), 1);
    EXPECT_EQ(dlgpluma_lista_trabajo(), nullptr);
    EXPECT_EQ(indice, n + 1);
    ASSERT_EQ(lista.numero, n + 2);
    EXPECT_STREQ(lista.plano[n + 1].nombre, "Planta sin armado de losas");

    lista_planos_planta_t leida = {};
    ASSERT_TRUE(defplano_lee_planta(&leida));
    ASSERT_EQ(leida.numero, n + 2);
    EXPECT_STREQ(leida.plano[0].nombre, primero.c_str());
    EXPECT_STREQ(leida.plano[n].nombre, ("Plano de planta " + std::to_string(n + 1)).c_str());
    const defplano_planta_t &c = leida.plano[n + 1];
    EXPECT_STREQ(c.nombre, "Planta sin armado de losas");
    EXPECT_EQ(c.ejes.con, 1);
    EXPECT_EQ(c.ejes.grosor, 3);
    EXPECT_EQ(c.armadura.con, 0);
    EXPECT_EQ(c.aref_long_inf.con, 0);
    EXPECT_EQ(c.aref_diam.con, 0);
    defplano_libera_planta(&leida);
}

// A cancel after two definitions were added and the first one changed
// leaves the caller's list and PLANTA.PLT as they were; so does a second
// dialog asked for while one runs, which is refused.
TEST_F(DialogoDefinicionesPlanta, CanceladoNoCambiaNada)
{
    lee();
    const std::string antes = fichero();
    const int32_t n = lista.numero;
    const int16_t ejes = lista.plano[0].ejes.con;
    paso([&] {
        pulsa(DLGPLUMA_NUEVO);
        pulsa(DLGPLUMA_COPIA);
        li_SetCeldaActual(I(DLGPLUMA_LISTA), 0, 0);
        pulsa(DLGPLUMA_LISTA);
        EXPECT_EQ(dlgpluma_fila(), 0);
        EXPECT_EQ(dlgpluma_pagina(), 0);
        pulsa(9);
        EXPECT_NE(P().ejes.con, ejes);
        teclea(DLGPLUMA_NOMBRE, "Otro nombre");
        lista_planos_planta_t otra = {};
        uint16_t k = 0;
        qdlog d = D();
        EXPECT_EQ(dlgpluma_edita_planos(&otra, &k), 0);
        EXPECT_EQ(D(), d);
        EXPECT_EQ(dlgpluma_lista_trabajo()->numero, n + 2);
    });
    cancela();
    uint16_t indice = 0;
    EXPECT_EQ(dlgpluma_edita_planos(&lista, &indice), 0);
    EXPECT_EQ(lista.numero, n);
    EXPECT_EQ(lista.plano[0].ejes.con, ejes);
    EXPECT_STRNE(lista.plano[0].nombre, "Otro nombre");
    EXPECT_EQ(fichero(), antes);
}

// Without definitions only the list and the add button show; the first one
// added brings the tabs, the copy button and the name.
TEST_F(DialogoDefinicionesPlanta, ListaVaciaYPrimeraDefinicion)
{
    paso([&] {
        EXPECT_EQ(dlgpluma_fila(), -1);
        EXPECT_TRUE(ve(DLGPLUMA_NUEVO));
        for (int16_t id : {(int16_t)DLGPLUMA_COPIA, (int16_t)DLGPLUMA_NOMBRE, (int16_t)DLGPLUMA_PESTANYAS, (int16_t)8,
                           (int16_t)20, (int16_t)113, (int16_t)173, (int16_t)189})
            EXPECT_FALSE(ve(id)) << id;
        pulsa(DLGPLUMA_COPIA);   // nothing to copy: a blank one
        ASSERT_EQ(dlgpluma_lista_trabajo()->numero, 1);
        EXPECT_STREQ(P().nombre, "Plano de planta 1");
        for (int16_t id : {(int16_t)DLGPLUMA_COPIA, (int16_t)DLGPLUMA_NOMBRE, (int16_t)DLGPLUMA_PESTANYAS, (int16_t)8})
            EXPECT_TRUE(ve(id)) << id;
    });
    acepta();
    uint16_t indice = 7;
    EXPECT_EQ(dlgpluma_edita_planos(&lista, &indice), 1);
    EXPECT_EQ(indice, 0);
    lista_planos_planta_t leida = {};
    ASSERT_TRUE(defplano_lee_planta_texto(fichero().data(), fichero().size(), "PLANTA.PLT", &leida, nullptr));
    ASSERT_EQ(leida.numero, 1);
    EXPECT_STREQ(leida.plano[0].nombre, "Plano de planta 1");
    defplano_libera_planta(&leida);
}

// The slab reinforcement's page: clearing the last layer box clears every
// option the layers share and hides them with the thickness; a layer marked
// again shows them, all clear.  The base layers show their size and
// drawing only while one is on.  Clearing the bars, the equal-lines and the
// inclined beams clears what they hold.
TEST_F(DialogoDefinicionesPlanta, ArmadoDeLosasYOpcionesQueDependen)
{
    lee();
    paso([&] {
        pulsa(DLGPLUMA_NUEVO);
        defplano_planta_t &p = P();
        dlgpluma_elige_pagina(4);
        EXPECT_FALSE(ve(109) || ve(110) || ve(111) || ve(122));
        EXPECT_FALSE(ve(123) || ve(124));
        pulsa(106);
        EXPECT_TRUE(ve(109) && ve(110) && ve(111) && ve(122));
        elige(111, 2);
        EXPECT_EQ(p.abase_dibujo, ABASE_AMBOS);
        pulsa(106);
        EXPECT_FALSE(ve(109) || ve(111));
        // two layers, every shared option on
        pulsa(114);
        pulsa(120);
        for (int16_t id : {(int16_t)126, (int16_t)129, (int16_t)132, (int16_t)138, (int16_t)141, (int16_t)146})
            marca(id, true);
        EXPECT_TRUE(p.aref_distribucion.con && p.aref_patillas.con && p.armadura.con);
        EXPECT_TRUE(ve(139) && ve(140) && ve(123) && ve(124));
        pulsa(114);   // one left: nothing changes
        EXPECT_TRUE(p.aref_diam.con && ve(126) && ve(127));
        pulsa(120);   // the last one
        for (int16_t v : {p.aref_diam.con, p.aref_long.con, p.aref_lin_igual.con, p.aref_distribucion.con,
                          p.aref_posicion.con, p.aref_patillas.con, p.armadura.con})
            EXPECT_EQ(v, 0);
        for (int16_t id = 126; id <= 148; id++) EXPECT_FALSE(ve(id)) << id;
        EXPECT_FALSE(ve(123) || ve(124));
        pulsa(118);
        for (int16_t id : {(int16_t)123, (int16_t)124, (int16_t)126, (int16_t)129, (int16_t)132, (int16_t)141,
                           (int16_t)146}) {
            EXPECT_TRUE(ve(id)) << id;
            if (I(id)->tipo == _CajaChequeo) {
                EXPECT_FALSE(dlg_ItemMarcado(I(id))) << id;
            }
        }
        EXPECT_FALSE(ve(127) || ve(138));
        // clearing a box clears what it holds
        marca(132, true);
        marca(138, true);
        marca(132, false);
        EXPECT_EQ(p.aref_distribucion.con, 0);
        dlgpluma_elige_pagina(3);
        marca(89, true);
        EXPECT_TRUE(ve(95) && !ve(96));
        marca(95, true);
        marca(98, true);
        marca(101, true);
        EXPECT_TRUE(ve(96) && ve(103));
        marca(89, false);
        EXPECT_EQ(p.barras_diam.con + p.barras_ltotal.con + p.barras_lextr.con, 0);
        EXPECT_FALSE(ve(95) || ve(96));
        marca(76, true);
        EXPECT_TRUE(ve(79) && ve(82));
        elige(79, 4);
        EXPECT_EQ(p.cortantes.tamanyo, 4);   // one size for both
        dlgpluma_elige_pagina(6);
        marca(149, true);
        marca(152, true);
        EXPECT_TRUE(ve(154));
        marca(149, false);
        EXPECT_EQ(p.vigas_incl_txt.con, 0);
        EXPECT_FALSE(ve(152) || ve(154));
        marca(161, true);
        EXPECT_EQ(p.cargas.con, 1);
        EXPECT_TRUE(ve(164) && ve(173) && !ve(165));
    });
    cancela();
    uint16_t indice = 0;
    EXPECT_EQ(dlgpluma_edita_planos(&lista, &indice), 0);
}

// The hollow-core page: with no width and neither reference nor length the
// size pop-up and its label hide; a width or either box shows them.  The
// reticular voids' thickness shows only with the voids.  The slab graphic
// is chosen in its own dialog.
TEST_F(DialogoDefinicionesPlanta, AlveoplacasReticularesYGrafico)
{
    lee();
    paso([&] {
        pulsa(DLGPLUMA_NUEVO);
        defplano_planta_t &p = P();
        dlgpluma_elige_pagina(5);
        EXPECT_FALSE(ve(178));
        marca(174, true);
        EXPECT_TRUE(ve(178) && ve(181) && ve(185));
        marca(181, false);
        marca(182, false);
        pulsa(178);
        EXPECT_EQ(p.alv_ver_ancho_alveoplaca.con, 0);
        EXPECT_FALSE(ve(183) || ve(184));
        marca(181, true);
        EXPECT_TRUE(ve(183) && ve(184));
        marca(181, false);
        marca(182, true);
        EXPECT_TRUE(ve(184));
        marca(182, false);
        EXPECT_FALSE(ve(184));
        pulsa(180);
        EXPECT_EQ(p.alv_ver_ancho_alveoplaca.con, 2);
        EXPECT_TRUE(ve(183) && ve(184));
        elige(184, 1);
        EXPECT_EQ(p.alv_referencia.tamanyo, 1);
        dlgpluma_elige_pagina(2);
        marca(44, true);
        pulsa(47);
        EXPECT_EQ(p.solo_ejes_reti, 1);
        EXPECT_FALSE(ve(49) || ve(50));
        pulsa(48);
        EXPECT_EQ(p.casetones_reti, 1);
        EXPECT_TRUE(ve(49) && ve(50));
        marca(51, true);
        EXPECT_TRUE(ve(DLGPLUMA_GRAF_LOSAS));
        p.pa_tipo_graf_losas = GRAF_ASPA;
        pulsa(DLGPLUMA_GRAF_LOSAS);   // the chooser opens: the next step runs inside it
    });
    paso([&] {
        ASSERT_TRUE(en(DLGPLUMA_GRAFICO));
        I(1)->func(D(), I(1), nullptr);
    });
    paso([&] {
        ASSERT_TRUE(en(DLGPLUMA_DIALOGO));
        EXPECT_EQ(P().pa_tipo_graf_losas, GRAF_CIRCULO);
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGPLUMA_GRAF_LOSAS)), "C\xA1rculo");
    });
    acepta();
    uint16_t indice = 0;
    ASSERT_EQ(dlgpluma_edita_planos(&lista, &indice), 1);
    lista_planos_planta_t leida = {};
    ASSERT_TRUE(defplano_lee_planta(&leida));
    const defplano_planta_t &c = leida.plano[indice];
    EXPECT_EQ(c.bordes_alveoplaca.con, 1);
    EXPECT_EQ(c.alv_ver_ancho_alveoplaca.con, 2);
    EXPECT_EQ(c.alv_longitud.tamanyo, 1);
    EXPECT_EQ(c.solo_ejes_reti, 0);
    EXPECT_EQ(c.pa_tipo_graf_losas, GRAF_CIRCULO);
    defplano_libera_planta(&leida);
}

// Every page of a definition with every element on: the items shown lie
// inside the tabs' frame, below the strip, and no two of them overlap (the
// group frames hold theirs).  The pages are pictured in the build folder.
TEST_F(DialogoDefinicionesPlanta, CadaPaginaConTodoMarcadoCabeSinSolapes)
{
    lee();
    paso([&] {
        pulsa(DLGPLUMA_NUEVO);
        defplano_planta_t &p = P();
        for (int16_t id = 6; id <= 205; id++) {
            if (I(id) == nullptr || I(id)->tipo != _CajaChequeo) continue;
            int16_t d = 0, h = 0;
            int16_t *v = dlgpluma_dato_item(&p, id, &d, &h);
            if (v != nullptr) *v = 1;
        }
        p.solo_ejes_reti = 0;
        p.alv_ver_ancho_alveoplaca.con = 1;
        const rect16_t marco = I(DLGPLUMA_PESTANYAS)->ritem;
        for (int16_t k = 0; k < DLGPLUMA_NUM_PAGINAS; k++) {
            dlgpluma_elige_pagina(k);
            for (int v = 0; v < 2; v++)   // the tabs show their page as they draw: drawn again over it
                plat_ventana_redibuja(D()->hdlg, nullptr, nullptr,
                                      PLAT_RDW_INVALIDATE | PLAT_RDW_ERASE | PLAT_RDW_UPDATENOW | PLAT_RDW_ALLCHILDREN);
            std::vector<qitem> vistos;
            for (qitem it = D()->primerItem; it != nullptr; it = it->siguiente)
                if (it->id >= 6 && it->id <= 205 && dlg_ItemVisible(it) && it->tipo != _UserItem &&
                    (it->text == nullptr || it->text[0] != '\0' || it->tipo != _TextoEstatico))
                    vistos.push_back(it);
            EXPECT_GT(vistos.size(), 3u) << k;
            for (size_t a = 0; a < vistos.size(); a++) {
                const rect16_t &r = vistos[a]->ritem;
                EXPECT_TRUE(r.left > marco.left && r.right < marco.right && r.top > marco.top + car_TamLenguetas() &&
                            r.bottom < marco.bottom)
                    << "page " << k << " item " << vistos[a]->id;
                for (size_t b = a + 1; b < vistos.size(); b++) {
                    const rect16_t &o = vistos[b]->ritem;
                    EXPECT_FALSE(r.left < o.right && o.left < r.right && r.top < o.bottom && o.top < r.bottom)
                        << "page " << k << ": items " << vistos[a]->id << " and " << vistos[b]->id;
                }
            }
            plat_imagen_t *img = plat_ventana_imagen(D()->hdlg);
            if (img != nullptr) {
                std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
                EXPECT_EQ(plat_png_escribe(img, "/usr/VELK/TEMPORAL/PAGINA.PNG"), 0);
                plat_imagen_libera(img);
                std::filesystem::copy_file(unidad.en("usr/VELK/TEMPORAL/PAGINA.PNG"),
                                           std::string(PAGINAS_DIR) + "/definiciones_" + std::to_string(k) + ".png",
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    });
    cancela();
    uint16_t indice = 0;
    EXPECT_EQ(dlgpluma_edita_planos(&lista, &indice), 0);
}

// PLANTA.PLT cannot be replaced (a folder stands in its place): accepting
// says so and keeps the dialog open; the cancel after it leaves the
// caller's list as it was.
TEST_F(DialogoDefinicionesPlanta, GrabacionFallidaNoSeDaPorAceptada)
{
    lee();
    const int32_t n = lista.numero;
    std::filesystem::remove(unidad.en("usr/VELK/PLANOS/PLANTA.PLT"));
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/PLANTA.PLT/x"));
    paso([&] { pulsa(DLGPLUMA_NUEVO); });
    acepta();
    caja();
    paso([&] {
        EXPECT_TRUE(en(DLGPLUMA_DIALOGO));
        EXPECT_EQ(dlgpluma_lista_trabajo()->numero, n + 1);
    });
    cancela();
    uint16_t indice = 0;
    EXPECT_EQ(dlgpluma_edita_planos(&lista, &indice), 0);
    EXPECT_EQ(lista.numero, n);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("PLANTA.PLT"), std::string::npos) << cajas[0];
}

}   // namespace
