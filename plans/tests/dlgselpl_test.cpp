// The plan selection dialog driven on the headless screen: steps of the
// dialog tests' script act on its items as clicks do (the table's current
// cell set, then the item's callback) and end it by its buttons.  Checked
// on the working copy while the dialog turns, on the caller's list after it
// and on the list file.
#include "dlgselpl.h"
#include "dgopcion.h"
#include "dlgpluma.h"
#include "dlgpref.h"
#include "nomvista.h"
#include "defplano_opc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "convers.h"
#include "defplano.h"
#include "fncplano.h"
#include "dlginfo.h"
#include "herram.h"
#include "listaitm.h"
#include "planos.h"
#include "popupitm.h"
#include "dialogos.h"
#include "prueba_fuentes.h"
#include "../../dialog/tests/prueba_guion.h"
#include "prueba_pantalla_planta.h"
#include "prueba_perifericos.h"
#include "prueba_unidad.h"
#include "tipopl.h"
#include "velkperi.h"
#include "tplopc.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "genusfon.h"
#include "dxenlace.h"

namespace {

const char *const CARPETA = "/usr/VELK/Q8W/DATOS/PRUEBA.DAT";

plano_t plano(int32_t tipo, uint16_t ini, uint16_t fin, int32_t perif = 2)
{
    plano_t p = {};
    p.tipo = tipo;
    tpl_plano_por_defecto(&p, Internacional.norma);
    p.periferico = perif;
    p.dibujar = p.con_cuadro = CIERTO;
    if (tipo == PLANO_VIGAS) {
        p.u.pl_vigas.inicial = ini;
        p.u.pl_vigas.final = fin;
    } else {
        p.u.pl_planta.inicial = ini;
        p.u.pl_planta.final = fin;
    }
    return p;
}

class DialogoSeleccion : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    GuionPrueba guion;
    lista_planos_planta_t tipos = {};
    tipo_plano_t lista = {};
    int16_t visibles[NUM_TIPOS_PLANO] = {};
    decltype(Internacional.idioma) idioma_ = 0;

    void SetUp() override
    {
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // the catalog of the installation's texts
        prueba_instala_fuentes(unidad.actual());
        prueba_instala_perifericos(unidad);
        setenv("VELK_IMPRESORAS", prueba_perfil_impresoras(unidad).c_str(), 1);
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT"));
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        defplano_lee_planta(&tipos);
        ASSERT_GT(tipos.numero, 1);
        for (int k : {DESPIECE_PILARES, PLANO_PLANTA, PLANO_VIGAS, PLANO_REPLANTEO, CUADRO_PILARES,
                      CARGAS_CIMENTACION, PLANO_ALZADO_MUROS, PLANO_CARGAS})
            visibles[k] = 1;
        guion.instala(bucle_GetVentanaPrincipal());
    }
    void TearDown() override
    {
        guion.quita();
        tpl_libera_tipo_plano(&lista);
        defplano_libera_planta(&tipos);
        pantalla_planta_cierra(&pantalla);
        unsetenv("VELK_IMPRESORAS");
        gen_Termina();
        Internacional.idioma = idioma_;
    }
    void pon(std::initializer_list<plano_t> planos)
    {
        tpl_libera_tipo_plano(&lista);
        lista.numero = (int32_t)planos.size();
        lista.lista = static_cast<plano_t *>(mem_calloc(planos.size(), sizeof(plano_t)));
        int i = 0;
        for (const plano_t &p : planos) lista.lista[i++] = p;
    }
    int16_t ejecuta(int16_t modo = BATCH_NO, fncPlanos *fnc = nullptr)
    {
        return dlgselpl_selecciona_planos(&lista, 6, 3, &tipos, 0, nullptr, NUM_TIPOS_PLANO, visibles, 0, nullptr,
                                          nullptr, nullptr, "LPL", CARPETA, modo, fnc);
    }
    std::filesystem::path fichero() const { return unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT/LPL.LPL"); }

    static qdlog D() { return dlg_GetDlogPtr(); }
    static qitem I(int16_t id) { return dlg_GetItem(D(), id); }
    static bool en_seleccion() { return dlgselpl_lista_trabajo() != nullptr && D() != nullptr && D()->id == DLGSELPL_DIALOGO; }
    // A click on a cell of the plan table (twice edits it).
    void celda(int16_t lin, int16_t col, int veces = 1)
    {
        guion.paso([=] {
            if (!en_seleccion()) return;
            for (int v = 0; v < veces; v++) {
                li_SetCeldaActual(I(DLGSELPL_LISTA), lin, col);
                dlgselpl_func_item(D(), I(DLGSELPL_LISTA), nullptr);
            }
        });
    }
    void boton(int16_t id)
    {
        guion.paso([=] {
            if (en_seleccion()) dlgselpl_func_item(D(), I(id), nullptr);
        });
    }
    void teclea(int16_t id, const char *t)
    {
        guion.paso([=] {
            if (!en_seleccion()) return;
            dlg_SetTextoItem(D(), I(id), t);
            dlgselpl_func_item(D(), I(id), nullptr);
        });
    }
    void paso(std::function<void()> f) { guion.paso(std::move(f)); }
    // Accept (a click on the button, through the close check) or cancel.
    void termina(int16_t r)
    {
        guion.paso([=] {
            if (!en_seleccion()) return;
            if (r == 1) GuionPrueba::clic_id(DLGSELPL_ACEPTAR);
            else dlg_TerminaDlog(0);
        });
    }
    // A step: the box open over the selection (or before it shows) noted
    // by its text and closed.
    std::vector<std::string> cajas;
    void caja()
    {
        guion.paso([this] {
            qdlog d = D();
            if (d == nullptr || en_seleccion()) return;
            std::string t;
            for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
                const infoDlog_t *r = it->tipo == _UserItem ? di_InfoTexto(it) : nullptr;
                if (r != nullptr && r->ptxt != nullptr) t += r->ptxt;
            }
            cajas.push_back(t);
            dlg_TerminaDlog(0);
        });
    }
    // The script emptied (steps left by a run that ended early).
    void de_nuevo()
    {
        guion.quita();
        guion.instala(bucle_GetVentanaPrincipal());
    }
};

// Adding gives the first offered kind with its defaults, copying keeps the
// copy's details apart, deleting removes the current plan; the caller's
// list changes only on acceptance, and the file then holds the edited list.
TEST_F(DialogoSeleccion, AnyadirCopiarYBorrarSobreLaCopiaDeTrabajo)
{
    plano_t p = plano(PLANO_PLANTA, 1, 2);
    tpl_copia_detalles(0, nullptr, &p.numDetalles, &p.detalles);
    pon({p});
    std::vector<int32_t> tiposVistos;
    boton(DLGSELPL_MAS);
    paso([&] {
        const tipo_plano_t *t = dlgselpl_lista_trabajo();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->numero, 2);
        EXPECT_EQ(t->lista[1].tipo, DESPIECE_PILARES);
        EXPECT_TRUE(t->lista[1].dibujar && t->lista[1].con_cuadro && t->lista[1].con_cosmetica);
        EXPECT_EQ(h_LineaEdListaItem(I(DLGSELPL_LISTA)), 1);
    });
    celda(0, 0);   // row 0 of the first plan
    boton(DLGSELPL_COPIA);
    paso([&] {
        const tipo_plano_t *t = dlgselpl_lista_trabajo();
        ASSERT_EQ(t->numero, 3);
        for (int i = 0; i < 3; i++) tiposVistos.push_back(t->lista[i].tipo);
        EXPECT_EQ(t->lista[2].u.pl_planta.inicial, 1);
        EXPECT_EQ(t->lista[2].u.pl_planta.final, 2);
    });
    celda(1, 0);
    boton(DLGSELPL_MENOS);   // the column-details plan
    paso([&] {
        const tipo_plano_t *t = dlgselpl_lista_trabajo();
        ASSERT_EQ(t->numero, 2);
        EXPECT_EQ(t->lista[0].tipo, PLANO_PLANTA);
        EXPECT_EQ(t->lista[1].tipo, PLANO_PLANTA);
        EXPECT_EQ(lista.numero, 1);   // the caller's list untouched while the dialog turns
    });
    termina(0);
    EXPECT_EQ(ejecuta(), 0);
    EXPECT_EQ(tiposVistos, (std::vector<int32_t>{PLANO_PLANTA, DESPIECE_PILARES, PLANO_PLANTA}));
    ASSERT_EQ(lista.numero, 1);
    EXPECT_FALSE(std::filesystem::exists(fichero()));

    boton(DLGSELPL_COPIA);
    termina(1);
    EXPECT_EQ(ejecuta(), 1);
    ASSERT_EQ(lista.numero, 2);
    tipo_plano_t leida = {};
    ASSERT_TRUE(tpl_lee_tipo_plano(nullptr, CARPETA, "LPL", &leida, 3, tipos.numero, 3, 6, nullptr, nullptr,
                                   Internacional.norma, nullptr));
    ASSERT_EQ(leida.numero, 2);
    EXPECT_EQ(leida.lista[1].tipo, PLANO_PLANTA);
    EXPECT_EQ(leida.lista[1].periferico, 2);
    EXPECT_EQ(UnidadPrueba::lee(fichero()).substr(0, 2), "42");
    tpl_libera_tipo_plano(&leida);
}

// A cell clicked once is selected, clicked again it is edited: the flags
// toggle; the first click on row 0, column 0 already edits.
TEST_F(DialogoSeleccion, DosClicsEnUnaCeldaLaEditan)
{
    pon({plano(PLANO_PLANTA, 1, 2), plano(PLANO_VIGAS, 0, 1)});
    std::vector<int16_t> vistos;
    celda(0, 0);       // the opening cell: edited at once
    celda(1, 3);       // selected
    celda(1, 3);       // edited
    celda(1, 1, 2);    // selected and edited
    paso([&] {
        const tipo_plano_t *t = dlgselpl_lista_trabajo();
        vistos = {t->lista[0].dibujar, t->lista[1].con_cuadro, t->lista[1].con_cosmetica};
        EXPECT_STREQ(static_cast<char *>(dlgselpl_dato_celda(DLGSELPL_LISTA, 0, 0)), " ");
        EXPECT_STREQ(static_cast<char *>(dlgselpl_dato_celda(DLGSELPL_LISTA, 1, 1)), "X");
        EXPECT_EQ(std::string(static_cast<char *>(dlgselpl_dato_celda(DLGSELPL_LISTA, 1, 4))), PRUEBA_PERIFERICOS[2]);
    });
    termina(1);
    EXPECT_EQ(ejecuta(), 1);
    EXPECT_EQ(vistos, (std::vector<int16_t>{0, 0, 1}));
    EXPECT_EQ(lista.lista[0].dibujar, 0);
}

// The close check: ranges upside down keep the dialog open with their box
// (groups "#172#"), two produced beam plans of one device sharing a group
// too ("#737#"); two floor plans sharing groups pass, and ranges of "first"
// and "last" resolve against the job for the overlap.
TEST_F(DialogoSeleccion, ElCierreCompruebaRangosYSolapes)
{
    struct caso_t {
        const char *nombre;
        std::vector<plano_t> planos;
        bool abierto;
        const char *texto;
    } casos[] = {
        {"grupos al reves", {plano(PLANO_PLANTA, 2, 1)}, true, "grupo final del plano 0"},
        {"vigas solapadas", {plano(PLANO_VIGAS, 0, 1), plano(PLANO_VIGAS, 1, 2)}, true, "planos 1 y 2 se solapan"},
        {"vigas de primero a ultimo", {plano(PLANO_VIGAS, USHRT_MAX, USHRT_MAX), plano(PLANO_VIGAS, 3, 3)}, true,
         "planos 1 y 2 se solapan"},
        {"vigas en otro periferico", {plano(PLANO_VIGAS, 0, 1), plano(PLANO_VIGAS, 1, 2, 0)}, false, nullptr},
        {"vigas seguidas", {plano(PLANO_VIGAS, 0, 1), plano(PLANO_VIGAS, 2, 3)}, false, nullptr},
        {"plantas solapadas", {plano(PLANO_PLANTA, 0, 2), plano(PLANO_PLANTA, 1, 3)}, false, nullptr},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        tpl_libera_tipo_plano(&lista);
        lista.numero = (int32_t)c.planos.size();
        lista.lista = static_cast<plano_t *>(mem_calloc(c.planos.size(), sizeof(plano_t)));
        for (size_t i = 0; i < c.planos.size(); i++) lista.lista[i] = c.planos[i];
        de_nuevo();
        cajas.clear();
        bool seguia = false;
        termina(1);
        if (c.abierto) caja();
        paso([&] { seguia = en_seleccion(); });
        termina(0);
        const int16_t r = ejecuta();
        EXPECT_EQ(seguia, c.abierto);
        EXPECT_EQ(r, c.abierto ? 0 : 1);
        if (c.abierto) {
            ASSERT_EQ(cajas.size(), 1u);
            EXPECT_NE(cajas[0].find(c.texto), std::string::npos) << cajas[0];
        }
    }
}

// The options of a floor plan: the group bounds shown resolved, typed
// numbers stored within their range (the first and the last as "first" and
// "last"), out of range or not numbers left as stored; the divisor in
// 1..500; a load plan whose definition has no loads takes the first one
// with loads, said once on the caller's list.
TEST_F(DialogoSeleccion, OpcionesDeLosPlanosDePlanta)
{
    uint16_t sinCargas = USHRT_MAX, conCargas = USHRT_MAX;
    for (int32_t i = 0; i < tipos.numero; i++) {
        if (defplano_es_plano_cargas(&tipos.plano[i])) {
            if (conCargas == USHRT_MAX) conCargas = (uint16_t)i;
        } else if (sinCargas == USHRT_MAX) {
            sinCargas = (uint16_t)i;
        }
    }
    ASSERT_NE(conCargas, USHRT_MAX);
    ASSERT_NE(sinCargas, USHRT_MAX);
    plano_t cargas = plano(PLANO_CARGAS, 0, 0);
    cargas.u.pl_planta.numPlanoTipo = sinCargas;
    pon({plano(PLANO_PLANTA, USHRT_MAX, USHRT_MAX), cargas});
    std::vector<std::string> mostrados;
    std::vector<int> guardados;
    caja();   // the reset of the load plan, before the dialog shows
    paso([&] {
        mostrados = {dlg_GetTextoItem(I(DLGSELPL_GRUPO_INICIAL)), dlg_GetTextoItem(I(DLGSELPL_GRUPO_FINAL))};
        EXPECT_TRUE(dlg_ItemVisible(I(DLGSELPL_TIPO_PLANTA)));
        EXPECT_FALSE(dlg_ItemVisible(I(DLGSELPL_CONF_CARGAS)));
    });
    const struct {
        int16_t item;
        const char *texto;
    } tecleos[] = {{DLGSELPL_GRUPO_FINAL, "2"},   {DLGSELPL_GRUPO_INICIAL, "3"}, {DLGSELPL_GRUPO_INICIAL, "x"},
                   {DLGSELPL_GRUPO_INICIAL, "1"}, {DLGSELPL_GRUPO_FINAL, "3"},   {DLGSELPL_ESCALA, "600"},
                   {DLGSELPL_ESCALA, "75"}};
    for (const auto &t : tecleos) {
        teclea(t.item, t.texto);
        paso([&] {
            const pl_planta_t &o = dlgselpl_lista_trabajo()->lista[0].u.pl_planta;
            guardados.push_back(o.inicial);
            guardados.push_back(o.final);
            guardados.push_back(o.divEscala);
        });
    }
    celda(1, 2);
    paso([&] {
        EXPECT_TRUE(dlg_ItemVisible(I(DLGSELPL_CONF_CARGAS)));
        EXPECT_FALSE(dlg_ItemVisible(I(DLGSELPL_TIPO_PLANTA)));
    });
    termina(1);
    EXPECT_EQ(ejecuta(), 1);
    ASSERT_EQ(cajas.size(), 1u);   // said once
    EXPECT_NE(cajas[0].find("definici\xA2n sin cargas"), std::string::npos) << cajas[0];
    EXPECT_EQ(mostrados, (std::vector<std::string>{"0", "3"}));
    const int U = USHRT_MAX;
    EXPECT_EQ(guardados, (std::vector<int>{U, 2, 50, U, 2, 50, U, 2, 50, 1, 2, 50, 1, U, 50, 1, U, 50, 1, U, 75}));
    EXPECT_EQ(lista.lista[1].u.pl_planta.numPlanoTipo, conCargas);
}

// The options button of a floor plan opens the floor plan definitions on
// the installation's list and the plan's definition: a definition added
// there and accepted is the plan's, and the definitions pop-up lists it; a
// loads plan whose definition is no load configuration is reset again.
TEST_F(DialogoSeleccion, LasOpcionesDeUnPlanoDePlantaAbrenSusDefiniciones)
{
    const int32_t n = tipos.numero;
    pon({plano(PLANO_PLANTA, USHRT_MAX, USHRT_MAX)});
    paso([&] {
        EXPECT_TRUE(dlg_ItemVisible(I(DLGSELPL_OPCIONES)));
        dlgselpl_func_item(D(), I(DLGSELPL_OPCIONES), nullptr);
    });
    paso([&] {
        ASSERT_EQ(D()->id, DLGPLUMA_DIALOGO);
        EXPECT_EQ(dlgpluma_fila(), 0);
        dlgpluma_func_item(D(), dlg_GetItem(D(), DLGPLUMA_NUEVO), nullptr);
        GuionPrueba::clic_id(DLGPLUMA_ACEPTAR);
    });
    paso([&] {
        ASSERT_TRUE(en_seleccion());
        EXPECT_EQ(dlgselpl_lista_trabajo()->lista[0].u.pl_planta.numPlanoTipo, n);
        EXPECT_EQ(pop_GetSeleccion(D(), DLGSELPL_TIPO_PLANTA), n);
        EXPECT_TRUE(dlg_ItemVisible(I(DLGSELPL_TIPO_PLANTA)));
    });
    boton(DLGSELPL_OPCIONES);   // opened and cancelled: nothing changes
    paso([&] {
        ASSERT_EQ(D()->id, DLGPLUMA_DIALOGO);
        dlg_TerminaDlog(0);
    });
    termina(1);
    EXPECT_EQ(ejecuta(), 1);
    EXPECT_EQ(tipos.numero, n + 1);
    EXPECT_EQ(lista.lista[0].u.pl_planta.numPlanoTipo, n);
    lista_planos_planta_t leida = {};
    ASSERT_TRUE(defplano_lee_planta(&leida));
    EXPECT_EQ(leida.numero, n + 1);
    defplano_libera_planta(&leida);
}

// The quantity table's check box carries its text while clear; marked, its
// button shows the text and opens the bar label preferences, which change
// no plan.
TEST_F(DialogoSeleccion, LaTablaDeMedicionLlevaSuBotonDeRotulos)
{
    pon({plano(PLANO_PLANTA, USHRT_MAX, USHRT_MAX)});
    std::string texto;
    paso([&] {
        ASSERT_TRUE(en_seleccion());
        EXPECT_FALSE(dlg_ItemVisible(I(DLGSELPL_ROTULOS)));
        texto = dlg_GetTextoItem(I(DLGSELPL_TABLA_MEDI));
        EXPECT_FALSE(texto.empty());
        dlg_MarcaItem(I(DLGSELPL_TABLA_MEDI), CIERTO);
        dlgselpl_func_item(D(), I(DLGSELPL_TABLA_MEDI), nullptr);
        EXPECT_TRUE(dlg_ItemVisible(I(DLGSELPL_ROTULOS)));
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGSELPL_TABLA_MEDI)), "");
        EXPECT_EQ(dlgselpl_lista_trabajo()->lista[0].u.pl_planta.con_tabla_medi, 1);
        dlgselpl_func_item(D(), I(DLGSELPL_ROTULOS), nullptr);
    });
    paso([&] {
        ASSERT_EQ(D()->id, DLGPREF_DIALOGO);
        dlg_TerminaDlog(0);
    });
    paso([&] {
        ASSERT_TRUE(en_seleccion());
        dlg_MarcaItem(I(DLGSELPL_TABLA_MEDI), FALSO);
        dlgselpl_func_item(D(), I(DLGSELPL_TABLA_MEDI), nullptr);
        EXPECT_FALSE(dlg_ItemVisible(I(DLGSELPL_ROTULOS)));
        EXPECT_EQ(std::string(dlg_GetTextoItem(I(DLGSELPL_TABLA_MEDI))), texto);
    });
    termina(0);
    EXPECT_EQ(ejecuta(), 0);
}

// A column details plan: the options button opens the column options of
// the details; its base plates' check, once marked, carries the button of
// the base-plate options, whose divisor then is the plan's.
// A beam plan: the options button is the program's beam drawing options,
// through the slot of its plans table (a program without it: nothing).
static int s_opciones_vigas = 0;
TEST_F(DialogoSeleccion, LasOpcionesDeUnPlanoDeVigasSonLasDelPrograma)
{
    s_opciones_vigas = 0;
    fncPlantas_t *plantas = fncplano_crea_fnc_plantas(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, [] { s_opciones_vigas++; }, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr, nullptr);
    fncPlanos tabla{};   // the dialog reads the floors' sub-table alone
    tabla.tipo = PRG_TRABEX;
    tabla.fncPlantas = plantas;
    fncPlanos *fnc = &tabla;
    pon({plano(PLANO_VIGAS, 1, 2)});
    paso([&] {
        ASSERT_TRUE(en_seleccion());
        EXPECT_TRUE(dlg_ItemVisible(I(DLGSELPL_OPCIONES)));
        dlgselpl_func_item(D(), I(DLGSELPL_OPCIONES), nullptr);
    });
    termina(0);
    EXPECT_EQ(ejecuta(BATCH_NO, fnc), 0);
    EXPECT_EQ(s_opciones_vigas, 1);
    mem_free(plantas);

    // without the program's table the button does nothing
    pon({plano(PLANO_VIGAS, 1, 2)});
    boton(DLGSELPL_OPCIONES);
    termina(0);
    EXPECT_EQ(ejecuta(), 0);
    EXPECT_EQ(s_opciones_vigas, 1);
}

TEST_F(DialogoSeleccion, OpcionesYPlacasDeUnDespieceDePilares)
{
    plano_t d = plano(DESPIECE_PILARES, 1, 2);
    d.u.desp_pil.placas.con_placas_anclaje = 0;
    d.u.desp_pil.placas.divEscalaPlacas = 20;
    pon({d});
    paso([&] {
        ASSERT_TRUE(en_seleccion());
        EXPECT_TRUE(dlg_ItemVisible(I(DLGSELPL_OPCIONES)));
        EXPECT_FALSE(dlg_ItemVisible(I(DLGSELPL_BOTON_PLACAS)));
        dlgselpl_func_item(D(), I(DLGSELPL_OPCIONES), nullptr);
    });
    paso([&] {
        ASSERT_EQ(D()->id, DGCFPIL_DIALOGO);
        EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(D(), 29)));
        dlg_TerminaDlog(0);
    });
    paso([&] {
        ASSERT_TRUE(en_seleccion());
        dlg_MarcaItem(I(DLGSELPL_PLACAS), CIERTO);
        dlgselpl_func_item(D(), I(DLGSELPL_PLACAS), nullptr);
        EXPECT_TRUE(dlg_ItemVisible(I(DLGSELPL_BOTON_PLACAS)));
        dlgselpl_func_item(D(), I(DLGSELPL_BOTON_PLACAS), nullptr);
    });
    paso([&] {
        ASSERT_EQ(D()->id, DGESCPLC_DIALOGO);
        dlg_SetTextoItem(D(), dlg_GetItem(D(), DGESCPLC_ESCALA), "75");
        dgopcion_func_item(D(), dlg_GetItem(D(), DGESCPLC_ESCALA), nullptr);
        GuionPrueba::clic_id(0);
    });
    // the details' checks carry the bar labels' buttons while marked
    paso([&] {
        ASSERT_TRUE(en_seleccion());
        dlg_MarcaItem(I(DLGSELPL_DESPIECE_DETALLE), FALSO);
        dlgselpl_func_item(D(), I(DLGSELPL_DESPIECE_DETALLE), nullptr);
        EXPECT_FALSE(dlg_ItemVisible(I(DLGSELPL_ROTULOS_DETALLE)));
        dlg_MarcaItem(I(DLGSELPL_DESPIECE_DETALLE), CIERTO);
        dlgselpl_func_item(D(), I(DLGSELPL_DESPIECE_DETALLE), nullptr);
        EXPECT_TRUE(dlg_ItemVisible(I(DLGSELPL_ROTULOS_DETALLE)));
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGSELPL_DESPIECE_DETALLE)), "");
        dlgselpl_func_item(D(), I(DLGSELPL_ROTULOS_DETALLE), nullptr);
    });
    paso([&] {
        ASSERT_EQ(D()->id, DLGPREF_DIALOGO);
        dlg_TerminaDlog(0);
    });
    termina(1);
    EXPECT_EQ(ejecuta(), 1);
    EXPECT_EQ(lista.lista[0].u.desp_pil.placas.con_placas_anclaje, 1);
    EXPECT_EQ(lista.lista[0].u.desp_pil.placas.divEscalaPlacas, 75);
    EXPECT_EQ(lista.lista[0].u.desp_pil.con_despiece_en_detalle, 1);
}

// The options of the column details and the column schedule: each kind's
// items shown while its plan is current; floors typed within 1..6 (the
// first and the last stored as "first"/"last", a lower bound above the
// upper one refused), divisors within 1..500, the flags and what is drawn
// stored as the items say; the schedule's stirrups toggled by each click.
TEST_F(DialogoSeleccion, OpcionesDeLosPlanosDePilares)
{
    plano_t d = {}, c = {};
    d.tipo = DESPIECE_PILARES;
    tpl_plano_por_defecto(&d, Internacional.norma);
    c.tipo = CUADRO_PILARES;
    tpl_plano_por_defecto(&c, Internacional.norma);
    d.dibujar = c.dibujar = CIERTO;
    const desp_pil_t d0 = d.u.desp_pil;
    const pl_cuadro_pilares_t c0 = c.u.pl_cuadro_pilares;
    pon({d, c});
    std::vector<bool> vistos;
    auto visibles = [&](std::initializer_list<int16_t> lista) {
        paso([&, ids = std::vector<int16_t>(lista)] {
            for (int16_t id : ids) vistos.push_back(dlg_ItemVisible(I(id)) != FALSO);
        });
    };
    auto marca = [&](int16_t id) {
        paso([=] {
            dlg_MarcaItem(I(id), dlg_ItemMarcado(I(id)) ? FALSO : CIERTO);
            dlgselpl_func_item(D(), I(id), nullptr);
        });
    };
    visibles({DLGSELPL_PLANTA_INICIAL, DLGSELPL_DESPIECE_DIBUJAR, DLGSELPL_CUADRO_INICIAL, DLGSELPL_GRUPO_INICIAL});
    teclea(DLGSELPL_PLANTA_FINAL, "4");
    teclea(DLGSELPL_PLANTA_INICIAL, "5");   // above the last: refused
    teclea(DLGSELPL_PLANTA_INICIAL, "2");
    teclea(DLGSELPL_ESCALA_H, "60");
    teclea(DLGSELPL_ESCALA_V, "600");       // refused
    marca(DLGSELPL_DESPIECE_DETALLE);
    marca(DLGSELPL_PLACAS);
    paso([&] {
        pop_SetSeleccion(D(), DLGSELPL_DESPIECE_DIBUJAR, DESPPIL_AMBOS);
        dlgselpl_func_item(D(), I(DLGSELPL_DESPIECE_DIBUJAR), nullptr);
    });
    celda(1, 1);   // the schedule
    visibles({DLGSELPL_PLANTA_INICIAL, DLGSELPL_DESPIECE_DIBUJAR, DLGSELPL_CUADRO_INICIAL, DLGSELPL_PLACAS});
    teclea(DLGSELPL_CUADRO_INICIAL, "1");
    teclea(DLGSELPL_CUADRO_FINAL, "6");
    teclea(DLGSELPL_CUADRO_ESCALA, "25");
    marca(DLGSELPL_CUADRO_ESTRIBOS);
    marca(DLGSELPL_CUADRO_LONG_BARRAS);
    termina(1);
    ASSERT_EQ(ejecuta(), 1);
    EXPECT_EQ(vistos, (std::vector<bool>{true, true, false, false, false, false, true, true}));
    const desp_pil_t &o = lista.lista[0].u.desp_pil;
    EXPECT_EQ(o.inicial, 2);
    EXPECT_EQ(o.final, 4);
    EXPECT_EQ(o.divEscalaH, 60);
    EXPECT_EQ(o.divEscalaV, d0.divEscalaV);
    EXPECT_EQ(o.con_despiece_en_detalle, d0.con_despiece_en_detalle ? 0 : 1);
    EXPECT_EQ(o.placas.con_placas_anclaje, d0.placas.con_placas_anclaje ? 0 : 1);
    EXPECT_EQ(o.dibujar, DESPPIL_AMBOS);
    const pl_cuadro_pilares_t &q = lista.lista[1].u.pl_cuadro_pilares;
    EXPECT_EQ(q.inicial, USHRT_MAX);
    EXPECT_EQ(q.final, USHRT_MAX);
    EXPECT_EQ(q.divEscala, 25);
    EXPECT_EQ(q.con_estribos, c0.con_estribos ? 0 : 1);
    EXPECT_EQ(q.dibujar_longitud_barras, c0.dibujar_longitud_barras ? 0 : 1);
    EXPECT_EQ(q.con_resumen_medi, c0.con_resumen_medi);
}

// The foundation loads: the shears shown only under the moments and
// cleared with them, the column flags and the divisor stored; the ducts in
// 3D: floors from floor 0 (the first and the last as "first"/"last").
TEST_F(DialogoSeleccion, OpcionesDeCargasEnCimentacionYConductos)
{
    visibles[CONDUCTOS_3D] = visibles[CONDUCTOS_PLANTA] = 1;
    plano_t c = {}, d = {};
    c.tipo = CARGAS_CIMENTACION;
    tpl_plano_por_defecto(&c, Internacional.norma);
    c.u.pl_cargas_cim.con_momentos = c.u.pl_cargas_cim.cortantes = 0;
    d.tipo = CONDUCTOS_3D;
    tpl_plano_por_defecto(&d, Internacional.norma);
    const pl_cargas_cim_t c0 = c.u.pl_cargas_cim;
    const pl_conductos_t d0 = d.u.pl_conductos;
    pon({c, d});
    std::vector<bool> cortantes;
    auto mira = [&] { paso([&] { cortantes.push_back(dlg_ItemVisible(I(DLGSELPL_CIM_CORTANTES)) != FALSO); }); };
    auto marca = [&](int16_t id) {
        paso([=] {
            dlg_MarcaItem(I(id), dlg_ItemMarcado(I(id)) ? FALSO : CIERTO);
            dlgselpl_func_item(D(), I(id), nullptr);
        });
    };
    std::vector<int> guardados;
    auto guarda = [&] {
        paso([&] {
            const pl_cargas_cim_t &o = dlgselpl_lista_trabajo()->lista[0].u.pl_cargas_cim;
            guardados.push_back(o.con_momentos);
            guardados.push_back(o.cortantes);
        });
    };
    mira();
    marca(DLGSELPL_CIM_MOMENTOS);
    mira();
    marca(DLGSELPL_CIM_CORTANTES);
    guarda();
    marca(DLGSELPL_CIM_MOMENTOS);   // off: the shears go too
    mira();
    guarda();
    marca(DLGSELPL_CIM_REFERENCIAS);
    teclea(DLGSELPL_ESCALA, "40");
    celda(1, 1);
    paso([&] { cortantes.push_back(dlg_ItemVisible(I(DLGSELPL_CUADRO_INICIAL)) != FALSO); });
    teclea(DLGSELPL_CUADRO_FINAL, "6");
    teclea(DLGSELPL_CUADRO_INICIAL, "2");
    teclea(DLGSELPL_CUADRO_INICIAL, "0");
    marca(DLGSELPL_CONDUCTOS_ACOTADO);
    termina(1);
    ASSERT_EQ(ejecuta(), 1);
    EXPECT_EQ(cortantes, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(guardados, (std::vector<int>{1, 1, 0, 0}));
    const pl_cargas_cim_t &o = lista.lista[0].u.pl_cargas_cim;
    EXPECT_EQ(o.con_ref_pilares, c0.con_ref_pilares ? 0 : 1);
    EXPECT_EQ(o.divEscala, 40);
    const pl_conductos_t &q = lista.lista[1].u.pl_conductos;
    EXPECT_EQ(q.inicial, USHRT_MAX);
    EXPECT_EQ(q.final, USHRT_MAX);
    EXPECT_EQ(q.acotado, d0.acotado ? 0 : 1);
}

// A typed value that is refused (out of range, not a number, not whole)
// leaves the plan as it was and the item shows the stored value again; an
// accepted one is shown as stored (truncated, a bound at the count as the
// count).  One plan of each kind with a divisor or a range of its own.
TEST_F(DialogoSeleccion, UnValorRechazadoVuelveAMostrarElGuardado)
{
    plano_t vigas = plano(PLANO_VIGAS, 0, 1);
    vigas.u.pl_vigas.divEscala = 50;
    vigas.u.pl_vigas.divEscalaSecciones = 40;
    plano_t despiece = {};
    despiece.tipo = DESPIECE_PILARES;
    tpl_plano_por_defecto(&despiece, Internacional.norma);
    despiece.u.desp_pil.divEscalaH = 30;
    despiece.u.desp_pil.inicial = 2;
    despiece.u.desp_pil.final = 4;
    plano_t planta = plano(PLANO_PLANTA, 1, 2);
    planta.u.pl_planta.divEscala = 50;
    pon({planta, vigas, despiece});
    const struct {
        int16_t linea, item;
        const char *tecleado, *mostrado;
    } casos[] = {
        {0, DLGSELPL_ESCALA, "600", "50"},          // above 500
        {0, DLGSELPL_ESCALA, "abc", "50"},          // not a number
        {0, DLGSELPL_ESCALA, "0", "50"},            // below 1
        {0, DLGSELPL_ESCALA, "75.8", "75"},         // stored truncated
        {0, DLGSELPL_GRUPO_FINAL, "9", "2"},        // past the job's 3 groups
        {0, DLGSELPL_GRUPO_FINAL, "1.5", "2"},      // not whole
        {0, DLGSELPL_GRUPO_INICIAL, "3", "1"},      // past the upper bound
        {0, DLGSELPL_GRUPO_FINAL, "3", "3"},        // the count (stored as the last)
        {1, DLGSELPL_ESCALA, "300", "50"},          // beam plans: 20 to 250
        {1, DLGSELPL_ESCALA_SECCIONES, "10", "40"},
        {1, DLGSELPL_ESCALA_SECCIONES, "100", "50"},   // no larger than the plan's
        {2, DLGSELPL_ESCALA_H, "-4", "30"},
        {2, DLGSELPL_PLANTA_INICIAL, "5", "2"},     // above the last floor 4
        {2, DLGSELPL_PLANTA_FINAL, "0", "4"},       // floors count from 1
    };
    std::vector<std::string> vistos, esperados;
    int16_t linea = -1;
    for (const auto &c : casos) {
        if (c.linea != linea) celda(c.linea, 2);
        linea = c.linea;
        teclea(c.item, c.tecleado);
        paso([&, id = c.item] { vistos.push_back(dlg_GetTextoItem(I(id))); });
        esperados.push_back(c.mostrado);
    }
    termina(1);
    ASSERT_EQ(ejecuta(), 1);
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(lista.lista[0].u.pl_planta.divEscala, 75);
    EXPECT_EQ(lista.lista[0].u.pl_planta.inicial, 1);
    EXPECT_EQ(lista.lista[0].u.pl_planta.final, USHRT_MAX);
    EXPECT_EQ(lista.lista[1].u.pl_vigas.divEscala, 50);
    EXPECT_EQ(lista.lista[1].u.pl_vigas.divEscalaSecciones, 50);
    EXPECT_EQ(lista.lista[2].u.desp_pil.divEscalaH, 30);
    EXPECT_EQ(lista.lista[2].u.desp_pil.inicial, 2);
    EXPECT_EQ(lista.lista[2].u.desp_pil.final, 4);
}

// The radio pairs: the foundation loads' dimensions to the fixed point or
// to the centre, shown only while positions or fixed points are
// dimensioned; the ducts single-line or real.  Each choice is stored, the
// stored choice is marked when the plan is shown again.
TEST_F(DialogoSeleccion, LasParejasDeRadiosDeCargasYConductos)
{
    visibles[CONDUCTOS_3D] = visibles[CONDUCTOS_PLANTA] = 1;
    plano_t c = {}, d = {}, e = {};
    c.tipo = CARGAS_CIMENTACION;
    tpl_plano_por_defecto(&c, Internacional.norma);
    c.u.pl_cargas_cim.con_posicion = c.u.pl_cargas_cim.con_punto_fijo = 0;
    c.u.pl_cargas_cim.acotar_centro = 0;
    d.tipo = CONDUCTOS_3D;
    tpl_plano_por_defecto(&d, Internacional.norma);
    d.u.pl_conductos.unifilar = 1;
    e.tipo = CONDUCTOS_PLANTA;
    tpl_plano_por_defecto(&e, Internacional.norma);
    e.u.pl_conductos.unifilar = 0;
    pon({c, d, e});
    auto marca = [&](int16_t id) {
        paso([=] {
            dlg_MarcaItem(I(id), dlg_ItemMarcado(I(id)) ? FALSO : CIERTO);
            dlgselpl_func_item(D(), I(id), nullptr);
        });
    };
    auto radio = [&](int16_t id) {
        paso([=] {
            dlg_MarcaRadioId(D(), id);
            dlgselpl_func_item(D(), I(id), nullptr);
        });
    };
    // visible (fixed point, centre, separator), then marked (fixed point, centre)
    std::vector<std::vector<bool>> vistos;
    auto mira = [&](std::initializer_list<int16_t> ids) {
        paso([&, v = std::vector<int16_t>(ids)] {
            std::vector<bool> r;
            for (int16_t id : v) r.push_back(dlg_ItemVisible(I(id)) != FALSO);
            for (int16_t id : v) r.push_back(dlg_ItemMarcado(I(id)) != FALSO);
            vistos.push_back(r);
        });
    };
    const std::initializer_list<int16_t> cim = {DLGSELPL_CIM_AL_PUNTO_FIJO, DLGSELPL_CIM_AL_CENTRO};
    const std::initializer_list<int16_t> con = {DLGSELPL_CONDUCTOS_UNIFILAR, DLGSELPL_CONDUCTOS_REAL};
    mira(cim);                            // neither dimensioned: hidden
    marca(DLGSELPL_CIM_PUNTO_FIJO);
    mira(cim);                            // shown, the fixed point marked
    paso([&] { vistos.push_back({dlg_ItemVisible(I(DLGSELPL_CIM_SEPARADOR)) != FALSO}); });
    radio(DLGSELPL_CIM_AL_CENTRO);
    marca(DLGSELPL_CIM_PUNTO_FIJO);
    marca(DLGSELPL_CIM_POSICION);
    mira(cim);                            // still shown by the positions
    marca(DLGSELPL_CIM_POSICION);
    mira(cim);                            // hidden again
    celda(1, 1);
    mira(con);
    radio(DLGSELPL_CONDUCTOS_REAL);
    celda(2, 1);
    mira(con);
    radio(DLGSELPL_CONDUCTOS_UNIFILAR);
    celda(1, 1);
    mira(con);                            // the stored choice marked again
    mira(cim);                            // another kind's items hidden (the mark kept)
    termina(1);
    ASSERT_EQ(ejecuta(), 1);
    const std::vector<std::vector<bool>> esperados = {
        {false, false, true, false}, {true, true, true, false}, {true},
        {true, true, false, true},   {false, false, false, true},
        {true, true, true, false},   {true, true, false, true},
        {true, true, false, true},   {false, false, false, true},
    };
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(lista.lista[0].u.pl_cargas_cim.acotar_centro, 1);
    EXPECT_EQ(lista.lista[0].u.pl_cargas_cim.con_punto_fijo, 0);
    EXPECT_EQ(lista.lista[1].u.pl_conductos.unifilar, 0);
    EXPECT_EQ(lista.lista[2].u.pl_conductos.unifilar, 1);
}

// The steel-frame plans: the job's views as the program gave them (none:
// no view item; one: its name as a text; three: the pop-up, a stored index
// past them shown and stored as the first); the flags' checks, the xy/xz
// pop-ups storing both flags, an optional value shown while its check is
// set and kept with three decimals, the profile pop-up, the footings; the
// options button edits PLORIX.PLT, written only when accepted.
TEST_F(DialogoSeleccion, OpcionesDeLosPlanosDePorticos)
{
    for (int k = 0; k < NUM_TIPOS_PLANO; k++) visibles[k] = k == PLANO_PORTICOS_3D;
    const char *const nombres[] = {"Alzado norte", "Planta 1", "Cubierta"};
    const std::filesystem::path plorix = unidad.en("usr/VELK/PLANOS/PLORIX.PLT");
    struct caso_t {
        int32_t numVistas, indice;   // given, stored
        bool popup, texto;           // shown
        const char *textoVista;
        int32_t indiceFin;
    };
    const caso_t casos[] = {{0, 2, false, false, "", 2}, {1, 0, false, true, "Alzado norte", 0},
                            {3, 5, true, false, "", 2}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.numVistas);
        de_nuevo();
        nomvista_pon_vistas(c.numVistas, nombres);
        plano_t p = {};
        p.tipo = PLANO_PORTICOS_3D;
        tpl_plano_por_defecto(&p, Internacional.norma);
        pl_porticos_3d_t &e = p.u.pl_porticos_3d;
        e.indiceVista = c.indice;
        e.flags[0] = 1;
        e.opcional[5] = {0, 1.0};
        e.perfil_real = 0;
        pon({p});
        bool popup = false, texto = false, valorAntes = true, valorDespues = false;
        std::string textoVista, vistoValor, vistoRechazado;
        int16_t selPopup = -1, perfil = -1, opciones = -1;
        paso([&] {
            popup = dlg_ItemVisible(I(86)) != FALSO;
            texto = dlg_ItemVisible(I(87)) != FALSO;
            if (texto) textoVista = dlg_GetTextoItem(I(87));
            if (popup) selPopup = pop_GetSeleccion(D(), 86);
            perfil = pop_GetSeleccion(D(), 79);
            valorAntes = dlg_ItemVisible(I(64)) != FALSO;
            EXPECT_TRUE(dlg_ItemMarcado(I(55)));   // the nodes' numbers: the first flag
            EXPECT_TRUE(dlg_ItemVisible(I(81)) && dlg_ItemVisible(I(58)) && dlg_ItemVisible(I(52)));
        });
        auto marca = [&](int16_t id) {
            paso([=] {
                dlg_MarcaItem(I(id), dlg_ItemMarcado(I(id)) ? FALSO : CIERTO);
                dlgselpl_func_item(D(), I(id), nullptr);
            });
        };
        auto elige = [&](int16_t id, int16_t sel) {
            paso([=] {
                pop_SetSeleccion(D(), id, sel);
                dlgselpl_func_item(D(), I(id), nullptr);
            });
        };
        marca(55);
        marca(57);
        elige(81, 3);   // the absolute maximum deflection in both planes
        elige(83, 2);   // the absolute active deflection in xz only
        marca(63);      // the sixth optional value
        paso([&] { valorDespues = dlg_ItemVisible(I(64)) != FALSO; });
        teclea(64, "2.34567");
        paso([&] { vistoValor = dlg_GetTextoItem(I(64)); });
        teclea(64, "0");
        paso([&] { vistoRechazado = dlg_GetTextoItem(I(64)); });
        elige(79, 0);
        marca(58);
        teclea(52, "900");
        if (c.popup) elige(86, 2);
        boton(DLGSELPL_OPCIONES);   // cancelled: nothing written
        paso([&] {
            opciones = D() != nullptr ? D()->id : -1;
            dlg_TerminaDlog(0);
        });
        paso([&] { EXPECT_FALSE(std::filesystem::exists(plorix)); });
        termina(1);
        ASSERT_EQ(ejecuta(), 1);
        EXPECT_EQ(popup, c.popup);
        EXPECT_EQ(texto, c.texto);
        EXPECT_EQ(textoVista, c.textoVista);
        if (c.popup) {
            EXPECT_EQ(selPopup, 0);
        }
        EXPECT_EQ(perfil, 1);   // the profile's axes
        EXPECT_FALSE(valorAntes);
        EXPECT_TRUE(valorDespues);
        EXPECT_EQ(vistoValor, "2.346");
        EXPECT_EQ(vistoRechazado, "2.346");
        EXPECT_EQ(opciones, DGOPDIB_DIALOGO);
        ASSERT_EQ(lista.numero, 1);
        const pl_porticos_3d_t &o = lista.lista[0].u.pl_porticos_3d;
        EXPECT_EQ(o.indiceVista, c.indiceFin);
        EXPECT_EQ(o.flags[0], 0);
        EXPECT_EQ(o.flags[4], 1);
        EXPECT_EQ(o.flags[7], 1);
        EXPECT_EQ(o.flags[8], 1);
        EXPECT_EQ(o.flags[11], 0);
        EXPECT_EQ(o.flags[12], 1);
        EXPECT_EQ(o.opcional[5].dibujar, 1);
        EXPECT_DOUBLE_EQ(o.opcional[5].valor, 2.346);
        EXPECT_EQ(o.perfil_real, 1);
        EXPECT_EQ(o.con_zapatas, 1);
        EXPECT_EQ(o.divEscala, p.u.pl_porticos_3d.divEscala);   // 900 refused
        std::filesystem::remove(fichero());
    }
    nomvista_pon_vistas(0, nullptr);

    // accepted, the frame drawing options are written
    de_nuevo();
    plano_t p = {};
    p.tipo = PLANO_PORTICOS_3D;
    tpl_plano_por_defecto(&p, Internacional.norma);
    pon({p});
    boton(DLGSELPL_OPCIONES);
    paso([&] {
        ASSERT_EQ(D()->id, DGOPDIB_DIALOGO);
        GuionPrueba::clic_id(0);
    });
    termina(0);
    EXPECT_EQ(ejecuta(), 0);
    EXPECT_TRUE(std::filesystem::exists(plorix));
}

// The dimension texts of the setting-out, foundation-load and both duct
// kinds: the units-and-decimals popup shows the plan's pair (metres with d
// decimals at entry d - 1, centimetres with d at d + 3, millimetres at 5)
// and the size popup its size; a choice stores both back.  The ducts show
// them only while dimensioned.
TEST_F(DialogoSeleccion, UnidadesYTamanyoDeLasCotas)
{
    visibles[CONDUCTOS_3D] = visibles[CONDUCTOS_PLANTA] = 1;
    struct caso_t {
        int32_t tipo, unidades;
        uint16_t decimales;
        int16_t entrada;      // the popup's entry for the pair
        int16_t elegida;      // the entry chosen
        int32_t uElegida;     // and the pair it stands for
        uint16_t dElegida;
    };
    const caso_t casos[] = {
        {PLANO_REPLANTEO, 0, 2, 1, 5, 2, 0},
        {CARGAS_CIMENTACION, 1, 0, 3, 2, 0, 3},
        {CONDUCTOS_3D, 2, 0, 5, 4, 1, 1},
        {CONDUCTOS_PLANTA, 0, 3, 2, 0, 0, 1},
    };
    auto cotas = [](plano_t &p, int32_t **u, uint16_t **d, int32_t **t) {
        switch (p.tipo) {
        case PLANO_REPLANTEO: *u = &p.u.pl_replanteo.unidades, *d = &p.u.pl_replanteo.decimales, *t = &p.u.pl_replanteo.tamanyo; break;
        case CARGAS_CIMENTACION: *u = &p.u.pl_cargas_cim.unidades, *d = &p.u.pl_cargas_cim.decimales, *t = &p.u.pl_cargas_cim.tamanyo; break;
        default: *u = &p.u.pl_conductos.unidades, *d = &p.u.pl_conductos.decimales, *t = &p.u.pl_conductos.tamanyo; break;
        }
    };
    std::vector<plano_t> planos;
    for (const caso_t &c : casos) {
        plano_t p = {};
        p.tipo = c.tipo;
        tpl_plano_por_defecto(&p, Internacional.norma);
        int32_t *u, *t;
        uint16_t *d;
        cotas(p, &u, &d, &t);
        *u = c.unidades, *d = c.decimales, *t = 1;
        if (c.tipo == CONDUCTOS_3D || c.tipo == CONDUCTOS_PLANTA) p.u.pl_conductos.acotado = 1;
        planos.push_back(p);
    }
    planos[3].u.pl_conductos.acotado = 0;   // the ducts on floor plans start without dimensions
    pon({planos[0], planos[1], planos[2], planos[3]});
    struct visto_t {
        bool unidades, tamanyo;
        int16_t entrada, tam;
    };
    std::vector<visto_t> vistos;
    auto mira = [&] {
        paso([&] {
            vistos.push_back({dlg_ItemVisible(I(DLGSELPL_COTAS_UNIDADES)) != FALSO,
                              dlg_ItemVisible(I(DLGSELPL_COTAS_TAMANYO)) != FALSO,
                              pop_GetSeleccion(D(), DLGSELPL_COTAS_UNIDADES), pop_GetSeleccion(D(), DLGSELPL_COTAS_TAMANYO)});
        });
    };
    auto elige = [&](int16_t id, int16_t n) {
        paso([=] {
            pop_SetSeleccion(D(), id, n);
            dlgselpl_func_item(D(), I(id), nullptr);
        });
    };
    for (int16_t lin = 0; lin < 4; lin++) {
        celda(lin, 4);   // the device cell, once: the line shown
        mira();
        if (lin == 3) {   // dimensioned now: the items come
            paso([&] {
                dlg_MarcaItem(I(DLGSELPL_CONDUCTOS_ACOTADO), CIERTO);
                dlgselpl_func_item(D(), I(DLGSELPL_CONDUCTOS_ACOTADO), nullptr);
            });
            mira();
        }
        elige(DLGSELPL_COTAS_UNIDADES, casos[lin].elegida);
        elige(DLGSELPL_COTAS_TAMANYO, (int16_t)(lin + 1));
    }
    termina(1);
    ASSERT_EQ(ejecuta(), 1);
    ASSERT_EQ(vistos.size(), 5u);
    for (size_t i = 0; i < 4; i++) {
        const visto_t &v = vistos[i];
        SCOPED_TRACE(casos[i].tipo);
        EXPECT_EQ(v.unidades, i != 3);
        EXPECT_EQ(v.tamanyo, i != 3);
        if (i != 3) {
            EXPECT_EQ(v.entrada, casos[i].entrada);
            EXPECT_EQ(v.tam, 1);
        }
    }
    EXPECT_TRUE(vistos[4].unidades && vistos[4].tamanyo);
    EXPECT_EQ(vistos[4].entrada, casos[3].entrada);
    ASSERT_EQ(lista.numero, 4);
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(casos[i].tipo);
        int32_t *u, *t;
        uint16_t *d;
        cotas(lista.lista[i], &u, &d, &t);
        EXPECT_EQ(*u, casos[i].uElegida);
        EXPECT_EQ(*d, casos[i].dElegida);
        EXPECT_EQ(*t, i + 1);
    }
    EXPECT_EQ(lista.lista[3].u.pl_conductos.acotado, 1);
    // read back from the saved list
    tipo_plano_t leida = {};
    ASSERT_TRUE(tpl_lee_tipo_plano(nullptr, CARPETA, "LPL", &leida, 3, tipos.numero, 3, 6, nullptr, nullptr,
                                   Internacional.norma, nullptr));
    ASSERT_EQ(leida.numero, 4);
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(casos[i].tipo);
        int32_t *u, *t;
        uint16_t *d;
        cotas(leida.lista[i], &u, &d, &t);
        EXPECT_EQ(*u, casos[i].uElegida);
        EXPECT_EQ(*d, casos[i].dElegida);
        EXPECT_EQ(*t, i + 1);
    }
    tpl_libera_tipo_plano(&leida);
}

// The family plans of the programs that offer one kind alone (supported
// slabs, basement walls, corbels, sibling beams): the divisor, both text
// sizes, the dimension texts and the quantity checks shown and stored, a
// divisor out of range not stored; the basement walls alone show and store
// their six checks.
TEST_F(DialogoSeleccion, OpcionesDeLosPlanosDeFamilias)
{
    for (int32_t tipo : {PL_LOSAS_APOYADAS, PL_MUROS_SOTANO, PLANO_MENSULAS, PLANO_STELMOX}) {
        SCOPED_TRACE(tipo);
        de_nuevo();
        for (int k = 0; k < NUM_TIPOS_PLANO; k++) visibles[k] = k == tipo;
        plano_t p = {};
        p.tipo = tipo;
        tpl_plano_por_defecto(&p, Internacional.norma);
        pl_familia_t &f0 = tipo == PL_MUROS_SOTANO ? p.u.pl_muros_sotano : p.u.pl_familia;
        f0.tamanyo1 = 1, f0.tamanyo2 = 2, f0.divEscala = 50;
        f0.con_tabla_medi = f0.con_resumen_medi = 0;
        f0.con_cuadro_de_armaduras = 0, f0.incluir_detalle_junta_base = 1;
        pon({p});
        const bool sotano = tipo == PL_MUROS_SOTANO;
        std::vector<bool> vistos;
        int16_t tam1 = -1, tam2 = -1;
        std::string escala;
        paso([&] {
            for (int16_t id : {DLGSELPL_FAMILIA_ESCALA, DLGSELPL_FAMILIA_TAMANYO1, DLGSELPL_FAMILIA_TAMANYO2,
                               DLGSELPL_COTAS_UNIDADES, DLGSELPL_COTAS_TAMANYO, DLGSELPL_TABLA_MEDI,
                               DLGSELPL_RESUMEN_MEDI, DLGSELPL_SOTANO_CARGAS, DLGSELPL_SOTANO_JUNTA_BASE,
                               DLGSELPL_ESCALA, DLGSELPL_GRUPO_INICIAL})
                vistos.push_back(dlg_ItemVisible(I(id)) != FALSO);
            tam1 = pop_GetSeleccion(D(), DLGSELPL_FAMILIA_TAMANYO1);
            tam2 = pop_GetSeleccion(D(), DLGSELPL_FAMILIA_TAMANYO2);
            escala = dlg_GetTextoItem(I(DLGSELPL_FAMILIA_ESCALA));
        });
        auto elige = [&](int16_t id, int16_t n) {
            paso([=] {
                pop_SetSeleccion(D(), id, n);
                dlgselpl_func_item(D(), I(id), nullptr);
            });
        };
        auto marca = [&](int16_t id) {
            paso([=] {
                dlg_MarcaItem(I(id), dlg_ItemMarcado(I(id)) ? FALSO : CIERTO);
                dlgselpl_func_item(D(), I(id), nullptr);
            });
        };
        teclea(DLGSELPL_FAMILIA_ESCALA, "35");
        teclea(DLGSELPL_FAMILIA_ESCALA, "600");   // out of range: 35 kept
        elige(DLGSELPL_FAMILIA_TAMANYO1, 3);
        elige(DLGSELPL_FAMILIA_TAMANYO2, 0);
        elige(DLGSELPL_COTAS_UNIDADES, 4);
        elige(DLGSELPL_COTAS_TAMANYO, 4);
        marca(DLGSELPL_TABLA_MEDI);
        marca(DLGSELPL_RESUMEN_MEDI);
        if (sotano) {
            marca((int16_t)(DLGSELPL_SOTANO_CARGAS + 1));   // the reinforcement table on
            marca(DLGSELPL_SOTANO_JUNTA_BASE);              // the joint with the base off
        }
        termina(1);
        ASSERT_EQ(ejecuta(), 1);
        const std::vector<bool> esperados = {true, true, true, true, true, true, true, sotano, sotano, false, false};
        EXPECT_EQ(vistos, esperados);
        EXPECT_EQ(tam1, 1);
        EXPECT_EQ(tam2, 2);
        EXPECT_EQ(escala, "50");
        tipo_plano_t leida = {};
        ASSERT_TRUE(tpl_lee_tipo_plano(nullptr, CARPETA, "LPL", &leida, 3, tipos.numero, 3, 6, nullptr, nullptr,
                                       Internacional.norma, nullptr));
        for (const tipo_plano_t *t : {(const tipo_plano_t *)&lista, (const tipo_plano_t *)&leida}) {
            ASSERT_EQ(t->numero, 1);
            ASSERT_EQ(t->lista[0].tipo, tipo);
            const pl_familia_t &f = sotano ? t->lista[0].u.pl_muros_sotano : t->lista[0].u.pl_familia;
            EXPECT_EQ(f.divEscala, 35);
            EXPECT_EQ(f.tamanyo1, 3);
            EXPECT_EQ(f.tamanyo2, 0);
            EXPECT_EQ(f.unidades, 1);   // entry 4: centimetres with one decimal
            EXPECT_EQ(f.decimales, 1);
            EXPECT_EQ(f.tamanyo3, 4);
            EXPECT_EQ(f.con_tabla_medi, 1);
            EXPECT_EQ(f.con_resumen_medi, 1);
            if (sotano) {
                EXPECT_EQ(f.con_cuadro_de_armaduras, 1);
                EXPECT_EQ(f.incluir_detalle_junta_base, 0);
                EXPECT_EQ(f.con_cuadro_de_cargas, f0.con_cuadro_de_cargas);
            }
        }
        tpl_libera_tipo_plano(&leida);
        std::filesystem::remove(fichero());
    }
}

// A punching plan: the details' divisor shown only with the reinforcement
// detail, a whole number in 1-500 (7.5 and 501 not stored); the details'
// text size, the dimension texts, the reinforcement table and the quantity
// checks stored; the other kinds' items stay hidden.
TEST_F(DialogoSeleccion, OpcionesDeLosPlanosDePunzonamiento)
{
    for (int k = 0; k < NUM_TIPOS_PLANO; k++) visibles[k] = k == PLANO_PUNZO;
    plano_t p = {};
    p.tipo = PLANO_PUNZO;
    tpl_plano_por_defecto(&p, Internacional.norma);
    p.u.pl_punzo.con_detalle_armadura = 0;
    p.u.pl_punzo.con_cuadro_de_armaduras = 1;
    p.u.pl_punzo.con_tabla_medi = 0;
    p.u.pl_punzo.divEscalaDetalles = 100;
    p.u.pl_punzo.tamanyoDetalles = 2;
    pon({p});
    std::vector<bool> vistos;
    auto mira = [&] {
        paso([&] {
            for (int16_t id : std::initializer_list<int16_t>{DLGSELPL_PUNZO_ESCALA_DETALLES, DLGSELPL_PUNZO_DETALLE, DLGSELPL_FAMILIA_TAMANYO1,
                               DLGSELPL_FAMILIA_TAMANYO2, DLGSELPL_SOTANO_CARGAS, (int16_t)(DLGSELPL_SOTANO_CARGAS + 1)})
                vistos.push_back(dlg_ItemVisible(I(id)) != FALSO);
        });
    };
    auto marca = [&](int16_t id) {
        paso([=] {
            dlg_MarcaItem(I(id), dlg_ItemMarcado(I(id)) ? FALSO : CIERTO);
            dlgselpl_func_item(D(), I(id), nullptr);
        });
    };
    mira();
    marca(DLGSELPL_PUNZO_DETALLE);
    mira();
    teclea(DLGSELPL_PUNZO_ESCALA_DETALLES, "25");
    teclea(DLGSELPL_PUNZO_ESCALA_DETALLES, "7.5");
    teclea(DLGSELPL_PUNZO_ESCALA_DETALLES, "501");
    teclea(DLGSELPL_FAMILIA_ESCALA, "40");
    paso([&] {
        pop_SetSeleccion(D(), DLGSELPL_FAMILIA_TAMANYO1, 4);
        dlgselpl_func_item(D(), I(DLGSELPL_FAMILIA_TAMANYO1), nullptr);
        pop_SetSeleccion(D(), DLGSELPL_COTAS_UNIDADES, 0);
        dlgselpl_func_item(D(), I(DLGSELPL_COTAS_UNIDADES), nullptr);
    });
    marca((int16_t)(DLGSELPL_SOTANO_CARGAS + 1));   // the reinforcement table off
    marca(DLGSELPL_TABLA_MEDI);
    termina(1);
    ASSERT_EQ(ejecuta(), 1);
    const std::vector<bool> esperados = {false, true, true, false, false, true, true, true, true, false, false, true};
    EXPECT_EQ(vistos, esperados);
    ASSERT_EQ(lista.numero, 1);
    const pl_punzo_t &o = lista.lista[0].u.pl_punzo;
    EXPECT_EQ(o.con_detalle_armadura, 1);
    EXPECT_EQ(o.divEscalaDetalles, 25);
    EXPECT_EQ(o.divEscala, 40);
    EXPECT_EQ(o.tamanyoDetalles, 4);
    EXPECT_EQ(o.unidades, 0);   // entry 0: metres with one decimal
    EXPECT_EQ(o.decimales, 1);
    EXPECT_EQ(o.con_cuadro_de_armaduras, 0);
    EXPECT_EQ(o.con_tabla_medi, 1);
}

// A stairs plan: what is drawn by a three-entry popup that always leaves
// the plan or the section (a stored plan with neither shows and keeps the
// section), both divisors, the three checks, the units without a size
// popup, the quantities; the options button opens the stairs options.
TEST_F(DialogoSeleccion, OpcionesDeLosPlanosDeEscaleras)
{
    for (int k = 0; k < NUM_TIPOS_PLANO; k++) visibles[k] = k == PLANO_ESCALERAS;
    struct caso_t {
        int16_t planta, seccion;   // stored
        int16_t entrada;           // shown
        int16_t elegida;           // chosen
        int16_t plantaFin, seccionFin;
    };
    const caso_t casos[] = {{1, 1, 0, 1, 1, 0}, {0, 0, 2, 0, 1, 1}, {1, 0, 1, 2, 0, 1}, {0, 1, 2, -1, 0, 1}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.entrada * 10 + c.elegida);
        de_nuevo();
        plano_t p = {};
        p.tipo = PLANO_ESCALERAS;
        tpl_plano_por_defecto(&p, Internacional.norma);
        pl_escaleras_t &e = p.u.pl_escaleras;
        e.dibujar_planta = c.planta, e.dibujar_seccion = c.seccion;
        e.divEscalaPlanta = 50, e.divEscalaSeccion = 20;
        e.con_armadura_en_planta = 0, e.con_cuadro_de_cargas = 1, e.unidades = 0, e.decimales = 2;
        pon({p});
        int16_t vista = -1, unidades = -1;
        bool tamanyo = true, escalaH = false, etiquetaH = true;
        int16_t opciones = -1;
        paso([&] {
            vista = pop_GetSeleccion(D(), DLGSELPL_ESCALERA_DIBUJAR);
            unidades = pop_GetSeleccion(D(), DLGSELPL_COTAS_UNIDADES);
            tamanyo = dlg_ItemVisible(I(DLGSELPL_COTAS_TAMANYO)) != FALSO;
            escalaH = dlg_ItemVisible(I(DLGSELPL_ESCALA_H)) != FALSO;
            etiquetaH = dlg_ItemVisible(I(7)) != FALSO;   // the column details' label
        });
        if (c.elegida >= 0) {
            paso([=] {
                pop_SetSeleccion(D(), DLGSELPL_ESCALERA_DIBUJAR, c.elegida);
                dlgselpl_func_item(D(), I(DLGSELPL_ESCALERA_DIBUJAR), nullptr);
            });
        }
        teclea(DLGSELPL_ESCALA_H, "75");
        teclea(DLGSELPL_ESCALA_V, "0");   // out of range: 20 kept
        paso([&] {
            for (int16_t id : {DLGSELPL_ESCALERA_ARMADURA, DLGSELPL_ESCALERA_CARGAS}) {
                dlg_MarcaItem(I(id), dlg_ItemMarcado(I(id)) ? FALSO : CIERTO);
                dlgselpl_func_item(D(), I(id), nullptr);
            }
        });
        boton(DLGSELPL_OPCIONES);
        paso([&] {
            opciones = D() != nullptr ? D()->id : -1;
            dlg_TerminaDlog(0);
        });
        termina(1);
        ASSERT_EQ(ejecuta(), 1);
        EXPECT_EQ(vista, c.entrada);
        EXPECT_EQ(unidades, 1);   // metres with two decimals
        EXPECT_FALSE(tamanyo);
        EXPECT_TRUE(escalaH);
        EXPECT_FALSE(etiquetaH);
        EXPECT_EQ(opciones, DLGESCA_DIALOGO);
        ASSERT_EQ(lista.numero, 1);
        const pl_escaleras_t &o = lista.lista[0].u.pl_escaleras;
        EXPECT_EQ(o.dibujar_planta, c.plantaFin);
        EXPECT_EQ(o.dibujar_seccion, c.seccionFin);
        EXPECT_EQ(o.divEscalaPlanta, 75);
        EXPECT_EQ(o.divEscalaSeccion, 20);
        EXPECT_EQ(o.con_armadura_en_planta, 1);
        EXPECT_EQ(o.con_cuadro_de_cargas, 0);
        std::filesystem::remove(fichero());
    }
}

// A program offering floor and load plans only: the caller's beam plan is
// left out of the table, said once, and kept after the edited plans in the
// accepted list; a cancel keeps the list as it was.
TEST_F(DialogoSeleccion, LosPlanosDeOtrosTiposSeConservan)
{
    for (int k = 0; k < NUM_TIPOS_PLANO; k++) visibles[k] = k == PLANO_PLANTA || k == PLANO_CARGAS;
    pon({plano(PLANO_VIGAS, 0, 1), plano(PLANO_PLANTA, 1, 2), plano(PLANO_VIGAS, 2, 3)});
    int enTabla = -1;
    caja();
    paso([&] { enTabla = dlgselpl_lista_trabajo()->numero; });
    boton(DLGSELPL_MAS);
    termina(1);
    EXPECT_EQ(ejecuta(), 1);
    EXPECT_EQ(enTabla, 1);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("tipos que este programa no dibuja"), std::string::npos) << cajas[0];
    ASSERT_EQ(lista.numero, 4);
    EXPECT_EQ(lista.lista[0].tipo, PLANO_PLANTA);
    EXPECT_EQ(lista.lista[1].tipo, PLANO_PLANTA);   // the one added
    EXPECT_EQ(lista.lista[2].tipo, PLANO_VIGAS);
    EXPECT_EQ(lista.lista[2].u.pl_vigas.final, 1);
    EXPECT_EQ(lista.lista[3].u.pl_vigas.final, 3);
    tipo_plano_t leida = {};
    ASSERT_TRUE(tpl_lee_tipo_plano(nullptr, CARPETA, "LPL", &leida, 3, tipos.numero, 3, 6, nullptr, nullptr,
                                   Internacional.norma, nullptr));
    EXPECT_EQ(leida.numero, 4);
    tpl_libera_tipo_plano(&leida);
}

// The batch modes show nothing: the list is saved as it stands.
TEST_F(DialogoSeleccion, EnLoteSoloSeGraba)
{
    pon({plano(PLANO_PLANTA, 1, 2)});
    bool vista = false;
    paso([&] { vista = D() != nullptr; });
    EXPECT_EQ(ejecuta(BATCH_COMPONER), 1);
    EXPECT_FALSE(vista);
    tipo_plano_t leida = {};
    ASSERT_TRUE(tpl_lee_tipo_plano(nullptr, CARPETA, "LPL", &leida, 3, tipos.numero, 3, 6, nullptr, nullptr,
                                   Internacional.norma, nullptr));
    ASSERT_EQ(leida.numero, 1);
    EXPECT_EQ(leida.lista[0].u.pl_planta.final, 2);
    tpl_libera_tipo_plano(&leida);
}

}   // namespace

namespace {

// A setting-out plan: the group range by groups, switched to floors (both
// bounds reset, the floor pair shown from floor 0); beams switched on set
// the contours and the columns; the contours switched off clear every beam
// option and the holes' options; each option group shown while its switch
// is on.
TEST_F(DialogoSeleccion, OpcionesDeLosPlanosDeReplanteo)
{
    plano_t r = {};
    r.tipo = PLANO_REPLANTEO;
    tpl_plano_por_defecto(&r, Internacional.norma);
    replanteo_t &o = r.u.pl_replanteo;
    o.por_grupo = 1;
    o.primero = 1;
    o.ultimo = 2;
    o.pilares = 1;
    o.contornos_y_huecos = o.vigas = 0;
    pon({r});
    auto marca = [&](int16_t id, BOOL v) {
        paso([=] {
            dlg_MarcaItem(I(id), v);
            dlgselpl_func_item(D(), I(id), nullptr);
        });
    };
    std::vector<bool> vistos;
    auto mira = [&](std::initializer_list<int16_t> lista_ids) {
        const std::vector<int16_t> ids(lista_ids);
        paso([ids, &vistos] {
            for (int16_t id : ids) vistos.push_back(dlg_ItemVisible(I(id)) != FALSO);
        });
    };
    std::vector<std::string> textos;
    paso([&] {
        textos.push_back(dlg_GetTextoItem(I(DLGSELPL_REPL_GRUPO_INICIAL)));
        textos.push_back(dlg_GetTextoItem(I(DLGSELPL_REPL_GRUPO_FINAL)));
    });
    mira({DLGSELPL_REPL_GRUPO_INICIAL, DLGSELPL_REPL_PLANTA_INICIAL, 31, 36, 40});   // groups; columns only
    paso([&] {   // the other radio
        dlg_MarcaRadioId(D(), DLGSELPL_REPL_POR_PLANTAS);
        dlgselpl_func_item(D(), I(DLGSELPL_REPL_POR_PLANTAS), nullptr);
    });
    paso([&] {
        const replanteo_t &w = dlgselpl_lista_trabajo()->lista[0].u.pl_replanteo;
        EXPECT_EQ(w.por_grupo, 0);
        EXPECT_EQ(w.primero, USHRT_MAX);
        EXPECT_EQ(w.ultimo, USHRT_MAX);
        textos.push_back(dlg_GetTextoItem(I(DLGSELPL_REPL_PLANTA_INICIAL)));
        textos.push_back(dlg_GetTextoItem(I(DLGSELPL_REPL_PLANTA_FINAL)));
    });
    mira({DLGSELPL_REPL_GRUPO_INICIAL, DLGSELPL_REPL_PLANTA_INICIAL});
    teclea(DLGSELPL_REPL_PLANTA_FINAL, "4");
    marca(DLGSELPL_REPL_VIGAS, CIERTO);   // beams: contours and columns with them
    marca(42, CIERTO);
    marca(DLGSELPL_REPL_FILOS, CIERTO);
    marca(36, CIERTO);
    mira({36, 40, DLGSELPL_REPL_FILOS});
    paso([&] {
        const replanteo_t &w = dlgselpl_lista_trabajo()->lista[0].u.pl_replanteo;
        EXPECT_TRUE(w.vigas && w.contornos_y_huecos && w.pilares && w.numeracion_vigas && w.filos_vigas && w.dim_huecos);
        EXPECT_TRUE(dlg_ItemMarcado(I(DLGSELPL_REPL_CONTORNOS)));
    });
    marca(DLGSELPL_REPL_CONTORNOS, FALSO);   // off: the beams and the holes go with it
    mira({36, 40, DLGSELPL_REPL_FILOS, 31});
    teclea(DLGSELPL_REPL_ESCALA, "600");   // refused
    teclea(DLGSELPL_REPL_ESCALA, "100");
    termina(1);
    ASSERT_EQ(ejecuta(), 1);
    EXPECT_EQ(textos, (std::vector<std::string>{"1", "2", "0", "6"}));
    EXPECT_EQ(vistos, (std::vector<bool>{true, false, true, false, false, false, true, true, true, true, false, false,
                                         false, true}));
    const replanteo_t &w = lista.lista[0].u.pl_replanteo;
    EXPECT_EQ(w.por_grupo, 0);
    EXPECT_EQ(w.primero, USHRT_MAX);
    EXPECT_EQ(w.ultimo, 4);
    EXPECT_EQ(w.divEscala, 100);
    EXPECT_TRUE(w.pilares);
    EXPECT_FALSE(w.contornos_y_huecos || w.vigas || w.numeracion_vigas || w.filos_vigas || w.dim_huecos);
}

}   // namespace

namespace {

// A wall elevation: floors from 1, the divisor, the elevation's bars shown
// under the elevation, the section's bars and contour under the section and
// their thickness and size under each; the start bars never shown; a
// thickness and a size chosen are stored.
TEST_F(DialogoSeleccion, OpcionesDeLosAlzadosDeMuros)
{
    plano_t m = {};
    m.tipo = PLANO_ALZADO_MUROS;
    tpl_plano_por_defecto(&m, Internacional.norma);
    pl_alzado_muros_t &o = m.u.pl_alzado_muros;
    o.con_alzado = o.con_seccion = o.con_armados = o.con_contorno = 0;
    o.inicial = o.final = USHRT_MAX;
    pon({m});
    std::vector<bool> vistos;
    auto mira = [&](std::initializer_list<int16_t> lista_ids) {
        const std::vector<int16_t> ids(lista_ids);
        paso([ids, &vistos] {
            for (int16_t id : ids) vistos.push_back(dlg_ItemVisible(I(id)) != FALSO);
        });
    };
    auto marca = [&](int16_t id, BOOL v) {
        paso([=] {
            dlg_MarcaItem(I(id), v);
            dlgselpl_func_item(D(), I(id), nullptr);
        });
    };
    std::vector<std::string> rango;
    paso([&] {
        rango.push_back(dlg_GetTextoItem(I(DLGSELPL_PLANTA_INICIAL)));
        rango.push_back(dlg_GetTextoItem(I(DLGSELPL_PLANTA_FINAL)));
    });
    mira({DLGSELPL_MUROS_ALZADO, DLGSELPL_MUROS_ARMADOS_ALZADO, DLGSELPL_MUROS_ARMADOS, DLGSELPL_MUROS_GROSOR1,
          DLGSELPL_MUROS_ARRANQUE});
    marca(DLGSELPL_MUROS_ALZADO, CIERTO);
    marca(DLGSELPL_MUROS_SECCION, CIERTO);
    mira({DLGSELPL_MUROS_ARMADOS_ALZADO, DLGSELPL_MUROS_ARMADOS, DLGSELPL_MUROS_CONTORNO, DLGSELPL_MUROS_GROSOR1,
          DLGSELPL_MUROS_GROSOR2});
    marca(DLGSELPL_MUROS_ARMADOS, CIERTO);
    mira({DLGSELPL_MUROS_GROSOR1, DLGSELPL_MUROS_TAMANYO1, DLGSELPL_MUROS_GROSOR2, DLGSELPL_MUROS_ARRANQUE});
    paso([&] {
        pop_SetSeleccion(D(), DLGSELPL_MUROS_GROSOR1, 3);
        dlgselpl_func_item(D(), I(DLGSELPL_MUROS_GROSOR1), nullptr);
        pop_SetSeleccion(D(), DLGSELPL_MUROS_TAMANYO1, 1);
        dlgselpl_func_item(D(), I(DLGSELPL_MUROS_TAMANYO1), nullptr);
    });
    teclea(DLGSELPL_PLANTA_FINAL, "5");
    teclea(DLGSELPL_PLANTA_INICIAL, "0");   // floors count from 1: refused
    teclea(DLGSELPL_ESCALA, "25");
    termina(1);
    ASSERT_EQ(ejecuta(), 1);
    EXPECT_EQ(rango, (std::vector<std::string>{"1", "6"}));
    EXPECT_EQ(vistos, (std::vector<bool>{true, false, false, false, false, true, true, true, false, false, true, true,
                                         false, false}));
    const pl_alzado_muros_t &w = lista.lista[0].u.pl_alzado_muros;
    EXPECT_TRUE(w.con_alzado && w.con_seccion && w.con_armados);
    EXPECT_EQ(w.grosor1, 3);
    EXPECT_EQ(w.tamanyo1, 1);
    EXPECT_EQ(w.inicial, USHRT_MAX);
    EXPECT_EQ(w.final, 5);
    EXPECT_EQ(w.divEscala, 25);
}

}   // namespace

namespace {

// The installation program's option slots as a test program gives them: the
// combination texts, and the calls of the option dialogs on the plan's flag
// arrays, each recorded with the array it was given and the nodes flag.
struct LlamadaInstalacion {
    std::string slot;
    const array_t *flags;
    int16_t nudos;
};
std::vector<LlamadaInstalacion> s_llamadas_inst;
const char *const COMBINACIONES[] = {"ELU 1", "ELU 2", "ELS"};
const char **textos_combinaciones(int32_t *numero)
{
    *numero = 3;
    const char **t = static_cast<const char **>(mem_malloc(3 * sizeof(const char *)));
    for (int i = 0; i < 3; i++) t[i] = COMBINACIONES[i];
    return t;
}
void calculo_a_mostrar(array_t *a, int16_t nudos) { s_llamadas_inst.push_back({"calculo", a, nudos}); }
void cuadros_de_informacion(array_t *a) { s_llamadas_inst.push_back({"cuadros", a, -1}); }
void guitarra_a_mostrar(array_t *a) { s_llamadas_inst.push_back({"guitarra", a, -1}); }

// An installation plan: the combination index past the program's three texts
// shown and kept as the first; the node items with their switch and the
// texts' size with the texts, the additional texts' button and frame with
// them; the buttons call the program's slots on the plan's own arrays; the
// divisor refused above 9999.  Without the slots the buttons and the
// combination pop-up are disabled, nothing is called and the index kept.
TEST_F(DialogoSeleccion, OpcionesDeLosPlanosDeInstalaciones)
{
    for (int k = 0; k < NUM_TIPOS_PLANO; k++) visibles[k] = k == PLANO_MELDRA || k == PLANO_MELDRA_LONGIT;
    fncInstalaciones_t ins = {};
    ins.inab_obtiene_textos_combinaciones = textos_combinaciones;
    ins.inab_opciones_de_caracteristicas_de_calculo_a_mostrar = calculo_a_mostrar;
    ins.inab_opciones_de_cuadros_de_informacion = cuadros_de_informacion;
    fncInstalaciones_t sin = {};
    for (fncInstalaciones_t *f : {&ins, &sin}) {
        const bool con = f == &ins;
        SCOPED_TRACE(con ? "con las funciones" : "sin ellas");
        de_nuevo();
        s_llamadas_inst.clear();
        fncPlanos tabla{};
        tabla.tipo = PRG_MELDRA;
        tabla.fncInstalaciones = f;
        plano_t p = {};
        p.tipo = PLANO_MELDRA;
        tpl_plano_por_defecto(&p, Internacional.norma);
        p.u.pl_meldra.numero = 7;
        p.u.pl_meldra.con_texto_adicional_nudos = 0;
        pon({p});
        int16_t selVista = -1;
        bool comb = false, calc = false, cuadros = false, tamanyo = false, botonNudos = true, marco = true;
        bool botonDespues = false, nudosFuera = true, tramosDentro = false;
        std::string escala;
        paso([&] {
            ASSERT_TRUE(en_seleccion());
            comb = dlg_ItemHabilitado(I(DLGSELPL_INST_COMBINACION)) != FALSO;
            selVista = pop_GetSeleccion(D(), DLGSELPL_INST_COMBINACION);
            calc = dlg_ItemHabilitado(I(DLGSELPL_INST_CALCULO_TRAMOS)) != FALSO;
            cuadros = dlg_ItemHabilitado(I(DLGSELPL_INST_CUADROS)) != FALSO;
            tamanyo = dlg_ItemVisible(I(DLGSELPL_INST_TAMANYO_TEXTO_NUDOS)) != FALSO;
            botonNudos = dlg_ItemVisible(I(DLGSELPL_INST_CALCULO_NUDOS)) != FALSO;
            marco = dlg_ItemVisible(I(DLGSELPL_INST_MARCO_NUDOS)) != FALSO;
        });
        auto marca = [&](int16_t id) {
            paso([=] {
                dlg_MarcaItem(I(id), dlg_ItemMarcado(I(id)) ? FALSO : CIERTO);
                dlgselpl_func_item(D(), I(id), nullptr);
            });
        };
        auto elige = [&](int16_t id, int16_t sel) {
            paso([=] {
                pop_SetSeleccion(D(), id, sel);
                dlgselpl_func_item(D(), I(id), nullptr);
            });
        };
        marca(DLGSELPL_INST_ADICIONAL_NUDOS);
        paso([&] { botonDespues = dlg_ItemVisible(I(DLGSELPL_INST_CALCULO_NUDOS)) != FALSO; });
        boton(DLGSELPL_INST_CALCULO_NUDOS);
        boton(DLGSELPL_INST_CALCULO_TRAMOS);
        boton(DLGSELPL_INST_CUADROS);
        if (con) elige(DLGSELPL_INST_COMBINACION, 2);
        elige(DLGSELPL_INST_TAMANYO_NUDOS, 4);
        elige(DLGSELPL_INST_GROSOR_TRAMOS, 0);
        marca(DLGSELPL_INST_MARCO_TRAMOS);
        teclea(DLGSELPL_INST_ESCALA, "12000");
        paso([&] { escala = dlg_GetTextoItem(I(DLGSELPL_INST_ESCALA)); });
        teclea(DLGSELPL_INST_ESCALA, "2500");
        marca(DLGSELPL_INST_NUDOS);   // the nodes off: their items go
        paso([&] {
            nudosFuera = true;
            for (int16_t id = 166; id <= 173; id++) nudosFuera = nudosFuera && !dlg_ItemVisible(I(id));
            tramosDentro = dlg_ItemVisible(I(DLGSELPL_INST_TEXTO_TRAMOS)) && dlg_ItemVisible(I(DLGSELPL_INST_GROSOR_TRAMOS));
        });
        termina(1);
        ASSERT_EQ(ejecuta(BATCH_NO, &tabla), 1);
        EXPECT_EQ(comb, con);
        EXPECT_EQ(calc, con);
        EXPECT_EQ(cuadros, con);
        EXPECT_TRUE(tamanyo);   // the node texts are drawn
        EXPECT_FALSE(botonNudos);
        EXPECT_FALSE(marco);
        EXPECT_TRUE(botonDespues);
        EXPECT_EQ(escala, "50");
        EXPECT_TRUE(nudosFuera);
        EXPECT_TRUE(tramosDentro);
        ASSERT_EQ(lista.numero, 1);
        const pl_meldra_t &o = lista.lista[0].u.pl_meldra;
        EXPECT_EQ(o.divEscala, 2500);
        EXPECT_EQ(o.con_nudos, 0);
        EXPECT_EQ(o.con_texto_adicional_nudos, 1);
        EXPECT_EQ(o.tamanyoNudos, 4);
        EXPECT_EQ(o.grosor, 0);
        EXPECT_EQ(o.con_marco1, 1 - p.u.pl_meldra.con_marco1);
        if (con) {
            EXPECT_EQ(selVista, 0);   // 7 is past the texts
            EXPECT_EQ(o.numero, 2u);
            ASSERT_EQ(s_llamadas_inst.size(), 3u);
            EXPECT_EQ(s_llamadas_inst[0].slot, "calculo");
            // the arrays handed over are the ones the accepted plan keeps
            EXPECT_EQ(s_llamadas_inst[0].flags, o.flags1);
            EXPECT_EQ(s_llamadas_inst[0].nudos, 1);
            EXPECT_EQ(s_llamadas_inst[1].flags, o.flags2);
            EXPECT_EQ(s_llamadas_inst[1].nudos, 0);
            EXPECT_EQ(s_llamadas_inst[2].slot, "cuadros");
            EXPECT_EQ(s_llamadas_inst[2].flags, o.flags3);
        } else {
            EXPECT_EQ(o.numero, 7u);
            EXPECT_TRUE(s_llamadas_inst.empty());
        }
        std::filesystem::remove(fichero());
    }
}

// An installation's longitudinal profiles: the lines' checks and
// thicknesses, the double line only with the pipe line, the divisors whole
// numbers from 1, the angle 0 to 90 degrees kept in radians, the data band
// and calculation buttons on the plan's two arrays.
TEST_F(DialogoSeleccion, OpcionesDeLosPerfilesLongitudinales)
{
    struct Sistema {   // the angle shown in the first unit system's degrees
        decltype(Internacional.sistema_unidades) antes = Internacional.sistema_unidades;
        Sistema()
        {
            Internacional.sistema_unidades = 1;
            conv_inicia();   // the units' names of the refusal
        }
        ~Sistema() { Internacional.sistema_unidades = antes; }
    } sistema;
    for (int k = 0; k < NUM_TIPOS_PLANO; k++) visibles[k] = k == PLANO_MELDRA || k == PLANO_MELDRA_LONGIT;
    fncInstalaciones_t ins = {};
    ins.inab_obtiene_textos_combinaciones = textos_combinaciones;
    ins.inab_opciones_de_caracteristicas_de_calculo_a_mostrar = calculo_a_mostrar;
    ins.inab_opciones_de_guitarra_a_mostrar = guitarra_a_mostrar;
    s_llamadas_inst.clear();
    fncPlanos tabla{};
    tabla.tipo = PRG_MELDRA;
    tabla.fncInstalaciones = &ins;
    plano_t p = {};
    p.tipo = PLANO_MELDRA_LONGIT;
    tpl_plano_por_defecto(&p, Internacional.norma);
    p.u.pl_meldra_longit.numero = 1;
    pon({p});
    int16_t selVista = -1;
    bool doble = false, dobleFuera = true, nodos = true;
    std::string cero, angulo, rechazado;
    paso([&] {
        ASSERT_TRUE(en_seleccion());
        selVista = pop_GetSeleccion(D(), DLGSELPL_INST_COMBINACION);
        doble = dlg_ItemVisible(I(DLGSELPL_LONG_DOBLE_LINEA)) != FALSO;
        nodos = dlg_ItemVisible(I(DLGSELPL_INST_NUDOS)) != FALSO;
    });
    auto marca = [&](int16_t id) {
        paso([=] {
            dlg_MarcaItem(I(id), dlg_ItemMarcado(I(id)) ? FALSO : CIERTO);
            dlgselpl_func_item(D(), I(id), nullptr);
        });
    };
    auto elige = [&](int16_t id, int16_t sel) {
        paso([=] {
            pop_SetSeleccion(D(), id, sel);
            dlgselpl_func_item(D(), I(id), nullptr);
        });
    };
    marca(DLGSELPL_LONG_FONDO);
    elige(DLGSELPL_LONG_FONDO + 1, 4);
    marca(DLGSELPL_LONG_CONDUCCION);   // off: the double line goes
    paso([&] { dobleFuera = !dlg_ItemVisible(I(DLGSELPL_LONG_DOBLE_LINEA)); });
    teclea(DLGSELPL_LONG_ESCALA_H, "0");
    paso([&] { cero = dlg_GetTextoItem(I(DLGSELPL_LONG_ESCALA_H)); });
    teclea(DLGSELPL_LONG_ESCALA_V, "250");
    teclea(DLGSELPL_LONG_VALOR, "45");
    paso([&] { angulo = dlg_GetTextoItem(I(DLGSELPL_LONG_VALOR)); });
    teclea(DLGSELPL_LONG_VALOR, "95");
    caja();   // the refusal of 95
    paso([&] { rechazado = dlg_GetTextoItem(I(DLGSELPL_LONG_VALOR)); });
    elige(DLGSELPL_LONG_TAMANYO, 3);
    elige(DLGSELPL_INST_COMBINACION, 2);
    boton(DLGSELPL_LONG_GUITARRA);
    boton(DLGSELPL_LONG_CALCULO);
    termina(1);
    ASSERT_EQ(ejecuta(BATCH_NO, &tabla), 1);
    EXPECT_EQ(selVista, 1);
    EXPECT_TRUE(doble);
    EXPECT_TRUE(dobleFuera);
    EXPECT_FALSE(nodos);
    EXPECT_EQ(cero, "1000");
    EXPECT_EQ(angulo, "45");
    EXPECT_EQ(rechazado, "45");
    EXPECT_EQ(cajas.size(), 1u);
    ASSERT_EQ(lista.numero, 1);
    const pl_meldra_longit_t &o = lista.lista[0].u.pl_meldra_longit;
    EXPECT_EQ(o.fondo.con, 1);
    EXPECT_EQ(o.fondo.grosor, 4);
    EXPECT_EQ(o.conduccion.con, 0);
    EXPECT_EQ(o.divEscalaH, 1000);
    EXPECT_EQ(o.divEscalaV, 250);
    EXPECT_NEAR(o.valor, 45.0 / 57.29578, 1e-9);
    EXPECT_EQ(o.tamanyo, 3);
    EXPECT_EQ(o.numero, 2u);
    ASSERT_EQ(s_llamadas_inst.size(), 2u);
    EXPECT_EQ(s_llamadas_inst[0].slot, "guitarra");
    EXPECT_EQ(s_llamadas_inst[0].flags, o.flags2);
    EXPECT_EQ(s_llamadas_inst[1].slot, "calculo");
    EXPECT_EQ(s_llamadas_inst[1].flags, o.flags1);
    EXPECT_EQ(s_llamadas_inst[1].nudos, 0);
}

}   // namespace

namespace {

double s_ancho_instalacion = 0;
void dimensiones_instalacion(double *ancho, double *alto)
{
    *ancho = s_ancho_instalacion;
    *alto = 0.1;
}

// An installation plan added: its divisor fits the installation on the
// default sheet of its device's format less the margins, rounded up to the
// next ten (an installation 7.5 times ten usable widths wide: 80); without
// the installation's size the plan keeps its divisor (50).
TEST_F(DialogoSeleccion, LaEscalaDeUnPlanoDeInstalacionNuevo)
{
    for (int k = 0; k < NUM_TIPOS_PLANO; k++) visibles[k] = k == PLANO_MELDRA;
    lista_perifericos_t perif = {};
    lista_formatos_t formatos = {};
    ASSERT_TRUE(perif_lee_formatos(&formatos));
    ASSERT_TRUE(perif_lee_perifericos(&perif));
    ASSERT_GT(perif.numero, 0);
    const formato_t &f = formatos.formato[perif.lista[0].formato];
    const dim_plano_t &hoja = f.dimPlano[f.numDefecto];
    const double W = (hoja.dimx - f.margenIzq - f.margenDer) / 1000.0;
    s_ancho_instalacion = 10 * W * 7.5;
    perif_libera_perifericos(&perif);
    perif_libera_formatos(&formatos);
    fncInstalaciones_t ins = {};
    ins.inab_obtiene_dimensiones_de_instalacion = dimensiones_instalacion;
    fncInstalaciones_t sin = {};
    for (fncInstalaciones_t *fi : {&ins, &sin}) {
        SCOPED_TRACE(fi == &ins ? "con el tamaño" : "sin él");
        de_nuevo();
        fncPlanos tabla{};
        tabla.tipo = PRG_MELDRA;
        tabla.fncInstalaciones = fi;
        pon({});
        std::string visto;
        boton(DLGSELPL_MAS);
        paso([&] { visto = dlg_GetTextoItem(I(DLGSELPL_INST_ESCALA)); });
        termina(1);
        ASSERT_EQ(ejecuta(BATCH_NO, &tabla), 1);
        ASSERT_EQ(lista.numero, 1);
        const int32_t esperado = fi == &ins ? 80 : 50;
        EXPECT_EQ(lista.lista[0].u.pl_meldra.divEscala, esperado);
        EXPECT_EQ(visto, std::to_string(esperado));
        std::filesystem::remove(fichero());
    }
}

}   // namespace
