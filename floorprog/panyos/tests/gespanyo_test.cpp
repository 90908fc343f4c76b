// Tests of the panel kind and floor-type dialog: the current panel data it
// starts from, the job's types in its lists, what each kind shows and
// enables, the values its edits take, what it stores back however it ends,
// the libraries of its type buttons, and a run of the panel
// operation in which the user gives a panel another kind and floor type.
#include "gp.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "../../../dialog/tests/prueba_guion.h"
#include "../../tests/cajas_dialogo.h"
#include "caseton.h"
#include "alvplapa.h"
#include "bibpanyo.h"
#include "dgalveop.h"
#include "dgfabalv.h"
#include "prueba_biblioteca_alveo.h"
#include "obrapath.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "convers.h"
#include "detforj.h"
#include "dlgcaset.h"
#include "mpa.h"
#include "prueba_panyos_obra.h"
#include "tipoforj.h"

namespace {

class Gestion : public PanyosObra {
protected:
    void SetUp() override
    {
        PanyosObra::SetUp();
        for (const char *n : {"F2", "F1"}) {
            char *f = tfo_crea_defecto(n, 12, 60, 25);
            ASSERT_NE(f, nullptr);
            cad_libera(f);
        }
        datos = gp_crea_datos_panyo_actual();
        ASSERT_NE(datos, nullptr);
    }
    void TearDown() override
    {
        if (dlg != nullptr) gp_termina_dialogo(dlg, nullptr);
        cierra_pantalla();
        gp_libera_datos_panyo_actual(datos);
        PanyosObra::TearDown();
    }
    void abre_pantalla()
    {
        pantalla_prueba_ventana(0);
        esc_Reinicia();
        esc_Inicializa();   // the section pictures draw at the screen's scales
        conv_carga_textos();
        cajas_abre();
        abierta_ = true;
    }
    void cierra_pantalla()
    {
        if (!abierta_) return;
        cajas_cierra();
        conv_libera_textos();
        esc_Reinicia();
        plat_ventana_reinicia();
        pantalla_planta_reinicia();
        abierta_ = false;
    }
    // The dialog built on datos for the current floor.
    void prepara(int32_t tipo, int32_t sentido = 0, const char *forjado = nullptr)
    {
        if (!abierta_) abre_pantalla();
        datos->tipo_panyo = tipo;
        datos->sentido = sentido;
        if (datos->nombre_forjado != nullptr) cad_libera(datos->nombre_forjado);
        datos->nombre_forjado = forjado != nullptr ? cad_duplica(forjado) : nullptr;
        dlg = gp_prepara_dialogo(ope_GrupoActual, datos);
        ASSERT_NE(dlg, nullptr);
    }
    void termina()
    {
        gp_termina_dialogo(dlg, datos);
        dlg = nullptr;
    }
    qitem item(int16_t id) const { return dlg_GetItem(dlg, id); }
    bool visible(int16_t id) const { return dlg_ItemVisible(item(id)); }
    bool habilitado(int16_t id) const { return dlg_ItemHabilitado(item(id)); }
    bool marcado(int16_t id) const { return dlg_ItemMarcado(item(id)); }
    void pulsa_radio(int16_t id)
    {
        dlg_MarcaRadio(dlg, item(id));
        gp_item_dialogo(dlg, item(id), nullptr);
    }
    void teclea(int16_t id, const char *texto)
    {
        dlg_SetTextoItem(dlg, item(id), texto);
        gp_item_dialogo(dlg, item(id), nullptr);
    }
    std::string texto(int16_t id) const { return dlg_GetTextoItem(item(id)); }
    std::set<int16_t> visibles(int16_t desde, int16_t hasta) const
    {
        std::set<int16_t> r;
        for (int16_t i = desde; i <= hasta; i++)
            if (visible(i)) r.insert(i);
        return r;
    }

    static std::string sistema(const std::string &ruta)
    {
        char s[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta.c_str(), s, sizeof s);
        return s;
    }
    static std::string contenido(const std::string &ruta)
    {
        std::ifstream f(sistema(ruta), std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    static void escribe(const std::string &ruta, const std::string &texto)
    {
        vdir_crea_directorios_de_fichero(ruta.c_str());
        std::ofstream(sistema(ruta), std::ios::binary) << texto;
    }
    static void borra(const std::string &ruta) { std::filesystem::remove(sistema(ruta)); }
    // A step that waits for the dialog of record id (the boxes before it are
    // answered by their keys), at most 20 ticks, and then does f.
    static void en_dialogo(GuionPrueba &guion, int16_t id, std::function<void()> f, int n = 0)
    {
        guion.paso([&guion, id, f, n] {
            qdlog q = dlg_GetDlogPtr();
            if (q != nullptr && q->id == id) f();
            else if (n < 20) en_dialogo(guion, id, f, n + 1);
        });
    }

    datos_panyo_actual_t *datos = nullptr;
    qdlog dlg = nullptr;
    bool abierta_ = false;
};

TEST_F(Gestion, ElRegistroNaceConLosValoresDeLaEntrada)
{
    EXPECT_EQ(datos->tipo_panyo, conf_modo_normal() ? PANYO_ALVEOPLACA : PANYO_HUECO);
    EXPECT_EQ(datos->sentido, 0);
    EXPECT_EQ(datos->entrega_cm, 0);
    EXPECT_EQ(datos->canto_cm, mpa_defectos()->canto_losa);
    EXPECT_EQ(datos->nombre_forjado, nullptr);
    ASSERT_NE(datos->mom_min_pa, nullptr);
    EXPECT_EQ(datos->mom_min_pa->comprobacion, 1);
    EXPECT_EQ(datos->mom_min_pa->tramos_mom_min, nullptr);
    EXPECT_DOUBLE_EQ(datos->factor, 1.0);
}

// The job's one-way types sorted; a name the job lacks selects the first,
// which closing stores; a job without domes stores no dome.
TEST_F(Gestion, LasListasSonLasDeLaObra)
{
    datos->nombre_caseton = cad_duplica("NOHAY");
    prepara(PANYO_UNIDIR, 0, "BORRADO");
    const datos_gestion_panyos_t *g = gp_datos_dialogo();
    ASSERT_EQ(g->listas[GP_LI_FORJADO_UNI].numero, 2);
    EXPECT_STREQ(g->listas[GP_LI_FORJADO_UNI].nombres[0], "F1");
    EXPECT_STREQ(g->listas[GP_LI_FORJADO_UNI].nombres[1], "F2");
    EXPECT_EQ(g->listas[GP_LI_FORJADO_UNI].seleccion, 0);
    EXPECT_EQ(g->listas[GP_LI_RETICULAR].numero, 0);
    EXPECT_EQ(g->iden_lista, GP_LI_FORJADO_UNI);
    EXPECT_TRUE(visible(0));
    EXPECT_FALSE(visible(1));
    EXPECT_EQ(texto(44), "F1");
    termina();
    EXPECT_STREQ(datos->nombre_forjado, "F1");
    EXPECT_EQ(datos->nombre_caseton, nullptr);

    prepara(PANYO_UNIDIR, 0, "f2");   // a name found whatever its case
    EXPECT_EQ(gp_datos_dialogo()->listas[GP_LI_FORJADO_UNI].seleccion, 1);
    // The list reports the row the user moved to.
    dlg_PonCeldaActualLista(item(0), 0, 0);
    gp_item_dialogo(dlg, item(0), nullptr);
    EXPECT_EQ(gp_datos_dialogo()->listas[GP_LI_FORJADO_UNI].seleccion, 0);
    termina();
    EXPECT_STREQ(datos->nombre_forjado, "F1");
}

// The section pictures show the selected type of each list, read from the
// job's data folder, and follow the selection.
TEST_F(Gestion, LasSeccionesSiguenALaSeleccion)
{
    char *f = tfo_crea_defecto("F3", 14, 72, 30);
    ASSERT_NE(f, nullptr);
    cad_libera(f);
    caseton_t *c = cas_crea();
    cas_asigna_nombre("C80", c);
    cas_asigna_descripcion("Perdido 80", c);
    cas_asigna_tipo('P', c);
    cas_asigna_igual_xy(1, c);
    cas_asigna_num_piezas(6, c);
    cas_asigna_canto(0.25, c);
    cas_asigna_capa_compresion(0.03, c);
    cas_asigna_entreeje(0.80, 'X', c);
    cas_asigna_ancho_nervio(0.10, 'X', c);
    double macizo = 0, minimo = 0;
    cas_pesos(c, &macizo, &minimo);
    cas_asigna_peso_propio(minimo, c);
    cas_asigna_volumen(minimo / 2.5, c);
    ASSERT_TRUE(cas_graba_fichero(c, NULL, FALSO));
    cas_libera(c);

    prepara(PANYO_UNIDIR, 0, "F3");
    const datos_detalle_forjado_t *uni = dfj_detalle(item(46));
    ASSERT_NE(uni, nullptr);
    EXPECT_EQ(uni->tipo, DFJ_UNIDIR);
    EXPECT_DOUBLE_EQ(uni->entreeje, 72);
    EXPECT_DOUBLE_EQ(uni->ancho_nervio, 14);
    EXPECT_DOUBLE_EQ(uni->canto, 30);
    EXPECT_TRUE(visible(46));
    dlg_PonCeldaActualLista(item(0), 0, 0);   // F1
    gp_item_dialogo(dlg, item(0), nullptr);
    EXPECT_DOUBLE_EQ(uni->entreeje, 60);
    EXPECT_DOUBLE_EQ(uni->canto, 25);

    pulsa_radio(6);
    const datos_detalle_forjado_t *ret = dfj_detalle(item(47));
    ASSERT_NE(ret, nullptr);
    EXPECT_EQ(ret->tipo, DFJ_RETICULAR);
    EXPECT_DOUBLE_EQ(ret->entreeje, 80);
    EXPECT_DOUBLE_EQ(ret->canto, 25);
    EXPECT_EQ(ret->num_piezas, 6);
    EXPECT_STREQ(ret->texto, "Perdido 80");
    EXPECT_TRUE(visible(47));
    EXPECT_FALSE(visible(46));
    // no hollow-core type in the job: its picture stays empty
    EXPECT_EQ(dfj_detalle(item(45))->entreeje, 0);
    termina();
}

// What each kind shows: lists, direction buttons and data rows.
TEST_F(Gestion, CadaClaseMuestraLoSuyo)
{
    const struct {
        int16_t radio;
        std::set<int16_t> listas, sentidos, datos;
    } casos[] = {
        {3, {}, {}, {}},
        {4, {0}, {18, 19, 20}, {31, 32, 33, 43, 44, 46}},
        {5, {}, {21, 22}, {34, 35, 36}},
        {6, {1}, {21, 22}, {}},   // no domes in the job: no section
        {7, {2}, {18, 19, 20}, {}},
        {8, {}, {21, 22}, {34, 35, 36, 37, 38, 39, 40, 41, 42}},
    };
    prepara(PANYO_LOSA);
    GuionPrueba guion;   // the imports of the empty lists: each dialog cancelled
    guion.instala(bucle_GetVentanaPrincipal());
    for (const auto &c : casos) {
        SCOPED_TRACE(c.radio);
        pulsa_radio(c.radio);
        EXPECT_EQ(gp_datos_dialogo()->tipo, c.radio - 3);
        for (int16_t r = 3; r <= 8; r++) EXPECT_EQ(marcado(r), r == c.radio) << r;
        EXPECT_EQ(visibles(0, 2), c.listas);
        EXPECT_EQ(visibles(18, 22), c.sentidos);
        std::set<int16_t> esperados = c.datos;
        EXPECT_EQ(visibles(31, 47), esperados);
        EXPECT_EQ(visible(25), !c.listas.empty());
        EXPECT_EQ(visible(29), c.radio != 3);
    }
}

// The marked direction follows the kind's buttons; option 1 marks 19.
TEST_F(Gestion, ElSentidoSigueALaClase)
{
    prepara(PANYO_UNIDIR, 1);
    EXPECT_TRUE(marcado(19));
    gp_boton_sentido(dlg, item(20), nullptr);
    EXPECT_TRUE(marcado(20));
    EXPECT_FALSE(marcado(19));
    pulsa_radio(5);   // solid slab
    EXPECT_TRUE(marcado(21));
    EXPECT_EQ(gp_datos_dialogo()->id_sentido, 21);
    pulsa_radio(4);
    EXPECT_TRUE(marcado(18));
    gp_boton_sentido(dlg, item(20), nullptr);
    termina();
    EXPECT_EQ(datos->sentido, 2);
    EXPECT_EQ(datos->tipo_panyo, PANYO_UNIDIR);

    prepara(PANYO_LOSA_CIMENTACION, 2);
    EXPECT_TRUE(marcado(22));
    termina();
    EXPECT_EQ(datos->sentido, 2);
}

// Typed values: the bearing and the depth are whole centimetres; values
// outside the ranges are refused and the stored value stays.
TEST_F(Gestion, LosValoresTecleados)
{
    datos->entrega_cm = 10;
    prepara(PANYO_UNIDIR);
    teclea(32, "12.7");
    EXPECT_EQ(gp_datos_dialogo()->entrega_cm, 12);
    EXPECT_EQ(texto(32), "12");
    teclea(32, "60");
    EXPECT_EQ(gp_datos_dialogo()->entrega_cm, 12);
    EXPECT_EQ(texto(32), "12");
    pulsa_radio(8);   // slab on ground
    teclea(35, "600");
    EXPECT_EQ(gp_datos_dialogo()->canto_cm, mpa_defectos()->canto_losa);
    teclea(35, "45.9");
    EXPECT_EQ(gp_datos_dialogo()->canto_cm, 45);
    EXPECT_EQ(texto(35), " 45");
    const double tension = conv_convierte(0, 12, 15.0);
    teclea(38, "15");
    EXPECT_NEAR(gp_datos_dialogo()->tension_admisible, tension, 1e-9);
    teclea(41, "5000");
    const double balasto = gp_datos_dialogo()->modulo_balasto;
    EXPECT_NEAR(balasto, conv_convierte(0, 37, 5000.0), 1e-9);
    EXPECT_GE(cajas_mostradas.size(), 2u);   // the two refusals said why
    termina();
    EXPECT_EQ(datos->entrega_cm, 12);
    EXPECT_EQ(datos->canto_cm, 45);
    EXPECT_EQ(datos->tipo_panyo, PANYO_LOSA_CIMENTACION);
    EXPECT_NEAR(datos->tension_admisible, tension, 1e-9);
    EXPECT_NEAR(datos->modulo_balasto, balasto, 1e-9);
}

// The operation buttons by what the floor holds.
TEST_F(Gestion, LosBotonesSiguenALosPanyosDelPiso)
{
    prepara(PANYO_UNIDIR);
    // One one-way panel and two solid slabs, no waffle, no hollow-core, no
    // joist alignments.
    const std::set<int16_t> habilitados = {9, 10, 11, 12, 13, 15, 17, 51};
    for (int16_t id : {9, 10, 11, 12, 13, 14, 15, 16, 17, 51, 52})
        EXPECT_EQ(habilitado(id), habilitados.count(id) == 1) << id;
    termina();

    // Openings only: nothing with a floor type.
    for (panyo_t *pa : {izquierda, abajo, arriba}) mpa_hace_hueco(pa, ope_GrupoActual);
    prepara(PANYO_LOSA);
    EXPECT_TRUE(habilitado(9));   // a solid slab needs a panel only
    for (int16_t id : {10, 11, 12, 13, 14, 15, 16, 17, 51, 52}) EXPECT_FALSE(habilitado(id)) << id;
    pulsa_radio(3);   // an opening needs a panel with a floor type
    EXPECT_FALSE(habilitado(9));
}

// The kind the floor's panels use: the most common kind other than holes
// and drop panels (the first met of equal counts), with the floor type of
// its first panel; a floor with no such panel gives none.
TEST_F(Gestion, ElTipoDeLaPlanta)
{
    memcpy(izquierda->nombre_forjado, "F2", 3);
    lista_t *todos = pl_->panyos;
    struct caso_t {
        std::vector<panyo_t *> panyos;
        bool hay;
        int32_t tipo;
    };
    const caso_t casos[] = {
        {{izquierda, abajo, arriba}, true, PANYO_LOSA},   // two solid slabs, one joist floor
        {{izquierda}, true, PANYO_UNIDIR},
        {{izquierda, abajo}, true, PANYO_UNIDIR},         // as many: the first met
        {{}, false, 0},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.panyos.size());
        lista_t *l = l_crear();
        for (panyo_t *pa : c.panyos) l_insertar_cola(pa, l);
        pl_->panyos = l;
        datos_panyo_actual_t *d = gp_crea_datos_panyo_actual();
        const int32_t hecho = d->tipo_panyo;
        EXPECT_EQ(gp_toma_tipo_de_planta(pl_, d), c.hay ? CIERTO : FALSO);
        EXPECT_EQ(d->tipo_panyo, c.hay ? c.tipo : hecho);
        if (c.tipo == PANYO_UNIDIR) {
            EXPECT_STREQ(d->nombre_forjado, "F2");
        } else {
            EXPECT_EQ(d->nombre_forjado, nullptr);
        }
        gp_libera_datos_panyo_actual(d);
        pl_->panyos = todos;
        l_destruir(l);
    }
}

// The first run of the dialog opens on the floor's own kind (its solid
// slabs here), not on the kind the record was made with; once a run has
// stored the user's choice, the next run opens on that choice.
TEST_F(Gestion, ElPrimerDialogoAbreEnElTipoDeLaPlanta)
{
    ASSERT_FALSE(datos->elegido);
    ASSERT_NE(datos->tipo_panyo, PANYO_LOSA);
    con_dialogo({[] { plat_entrada_tecla(PLAT_VK_ESCAPE); }}, [this] { return gp_dialogo_panyos(ope_GrupoActual, datos); });
    EXPECT_EQ(datos->tipo_panyo, PANYO_LOSA);
    EXPECT_TRUE(datos->elegido);
    con_dialogo({[] { GuionPrueba::clic_id(3); }, [] { plat_entrada_tecla(PLAT_VK_ESCAPE); }},
                [this] { return gp_dialogo_panyos(ope_GrupoActual, datos); });
    EXPECT_EQ(datos->tipo_panyo, PANYO_HUECO);
    con_dialogo({[] { plat_entrada_tecla(PLAT_VK_ESCAPE); }}, [this] { return gp_dialogo_panyos(ope_GrupoActual, datos); });
    EXPECT_EQ(datos->tipo_panyo, PANYO_HUECO);   // the user's, not the floor's
}

// Until the user chose a kind, the hollow-core kind the panel data start on
// gives way to the solid slab, with no box, in a job that can have no
// hollow-core type; with a manufacturer's types it stays, and the dialog
// imports one of them at once as before.
TEST_F(Gestion, SinAlveoplacasPosiblesAbreEnLaLosa)
{
    vdefObra.normaHorm = BibliotecaAlveo::NORMA;
    ASSERT_FALSE(datos->elegido);
    // no manufacturer of the code: the library the build installed goes
    std::filesystem::remove_all(unidad.en("usr/VELK/ALVEOPLA.n0" + std::to_string(BibliotecaAlveo::NORMA)));
    cajas_mostradas.clear();
    prepara(PANYO_ALVEOPLACA);
    EXPECT_EQ(gp_datos_dialogo()->tipo, 2);
    EXPECT_TRUE(cajas_mostradas.empty());
    termina();
    EXPECT_EQ(datos->tipo_panyo, PANYO_LOSA);

    datos->elegido = FALSO;
    BibliotecaAlveo::escribe_biblioteca();
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    guion.paso([] { dgfabalv_pon_camino(3, 1, 0); });
    guion.paso([] { dlg_TerminaDlog(1); });
    prepara(PANYO_ALVEOPLACA);
    guion.quita();
    EXPECT_EQ(gp_datos_dialogo()->tipo, 4);
    EXPECT_EQ(gp_datos_dialogo()->listas[GP_LI_ALVEOPLACAS].numero, 1);
    termina();
    EXPECT_EQ(datos->tipo_panyo, PANYO_ALVEOPLACA);
}

// Each button sets its operation; the choices are stored however the
// dialog ends.
TEST_F(Gestion, LosBotonesEligenLaOperacion)
{
    const struct {
        int16_t item;
        uint8_t operacion;
    } casos[] = {{9, 1}, {10, 2}, {11, 3}, {12, 4}, {13, 5}, {14, 6}, {15, 9}, {16, 10}, {17, 11}, {51, 7}, {52, 8}};
    prepara(PANYO_UNIDIR);
    for (const auto &c : casos) {
        opp_asigna_subopcion(0);
        gp_boton_operacion(dlg, item(c.item), nullptr);
        EXPECT_EQ(opp_subopcion(), c.operacion) << c.item;
    }
    opp_asigna_subopcion(0);
    termina();
    cierra_pantalla();   // the runs make their own

    // A run left with Escape after the kind changed still keeps the kind.
    const int r = con_dialogo({[] { GuionPrueba::clic_id(5); }, [] { plat_entrada_tecla(PLAT_VK_ESCAPE); }},
                              [this] { return gp_dialogo_panyos(ope_GrupoActual, datos); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(datos->tipo_panyo, PANYO_LOSA);
    EXPECT_EQ(opp_subopcion(), 0);
    // A run ended by the data button: result 2 and operation 4.
    const int r2 = con_dialogo({[] { GuionPrueba::clic_id(12); }},
                               [this] { return gp_dialogo_panyos(ope_GrupoActual, datos); });
    EXPECT_EQ(r2, 2);
    EXPECT_EQ(opp_subopcion(), 4);
}

// A kind whose list is empty starts its library's import at once: the
// library dialog (cancelled here) for domes, the warning and the
// manufacturers' maintenance for hollow-core types without a library.
TEST_F(Gestion, UnaListaVaciaImportaDeSuBiblioteca)
{
    prepara(PANYO_UNIDIR);
    GuionPrueba guion;   // no steps: each dialog that opens is cancelled
    guion.instala(bucle_GetVentanaPrincipal());
    cajas_mostradas.clear();
    pulsa_radio(6);   // waffle, the job has no domes
    EXPECT_EQ(gp_datos_dialogo()->iden_lista, GP_LI_RETICULAR);
    EXPECT_EQ(gp_datos_dialogo()->listas[GP_LI_RETICULAR].numero, 0);
    EXPECT_FALSE(habilitado(9));   // no dome to assign
    EXPECT_FALSE(habilitado(26));
    char *b = alveopla_carpeta_biblioteca((uint16_t)vdefObra.normaHorm);   // no library of the job's code
    std::filesystem::remove_all(sistema(b));
    cad_libera(b);
    pulsa_radio(7);
    ASSERT_FALSE(cajas_mostradas.empty());
    EXPECT_NE(cajas_mostradas.back().find(msg_texto(TU_CATALOGO_UNIDIR, 1683)), std::string::npos);
    guion.quita();
    termina();
    EXPECT_EQ(datos->nombre_caseton, nullptr);
}

// Names of new types: a valid base name not held by the job in the same
// family.
TEST_F(Gestion, NombresDeTiposNuevos)
{
    prepara(PANYO_UNIDIR);
    const struct {
        int16_t lista;
        const char *nombre;
        uint16_t esperado;
    } casos[] = {
        {GP_LI_FORJADO_UNI, "F1", 1672}, {GP_LI_FORJADO_UNI, "f2", 1672}, {GP_LI_RETICULAR, "F1", 0},
        {GP_LI_FORJADO_UNI, "ABCDEFGH", 0}, {GP_LI_FORJADO_UNI, "ABCDEFGHI", 1673}, {GP_LI_FORJADO_UNI, "COM1", 1673},
        {GP_LI_FORJADO_UNI, "", 1673}, {GP_LI_FORJADO_UNI, "A/B", 1673},
    };
    for (const auto &c : casos) EXPECT_EQ(gp_nombre_nuevo_valido(c.lista, c.nombre), c.esperado) << c.nombre;
    termina();
}

// Deleting a one-way type: refused while a panel uses it; afterwards the
// selection stays within the list.
TEST_F(Gestion, BorrarUnForjadoEnUsoSeRechaza)
{
    snprintf(izquierda->nombre_forjado, sizeof izquierda->nombre_forjado, "%s", "F2");
    prepara(PANYO_UNIDIR, 0, "F2");
    gp_lista_t *l = &gp_datos_dialogo()->listas[GP_LI_FORJADO_UNI];
    ASSERT_EQ(l->seleccion, 1);
    cajas_mostradas.clear();
    gp_gestiona_biblioteca(dlg, 28);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(msg_texto(TU_CATALOGO_UNIDIR, 1761)), std::string::npos);
    EXPECT_EQ(l->numero, 2);
    char *f2 = opath_fichero_dat(vdefObra.nombre, "F2.tfo");
    EXPECT_TRUE(vdir_existe_fichero(f2));
    // Unused, the last one goes: the selection moves to the new last one.
    snprintf(izquierda->nombre_forjado, sizeof izquierda->nombre_forjado, "%s", "F1");
    cajas_teclas = {PLAT_VK_ESCAPE};   // no
    cajas_ultima = nullptr;
    gp_gestiona_biblioteca(dlg, 28);
    EXPECT_EQ(l->numero, 2);
    cajas_ultima = nullptr;
    gp_gestiona_biblioteca(dlg, 28);   // yes
    EXPECT_EQ(l->numero, 1);
    EXPECT_EQ(l->seleccion, 0);
    EXPECT_FALSE(vdir_existe_fichero(f2));
    cad_libera(f2);
    termina();
}

// A new one-way type: the name box (its first name taken as it comes), then
// the one-way dialog; cancelled there, the list stays as it was.
TEST_F(Gestion, NuevoForjadoCanceladoNoSeAnyade)
{
    prepara(PANYO_UNIDIR, 0, "F1");
    gp_lista_t *l = &gp_datos_dialogo()->listas[GP_LI_FORJADO_UNI];
    GuionPrueba guion;   // no steps: the one-way dialog is cancelled
    guion.instala(bucle_GetVentanaPrincipal());
    cajas_mostradas.clear();
    gp_gestiona_biblioteca(dlg, 25);
    EXPECT_EQ(l->numero, 2);
    EXPECT_EQ(cajas_mostradas.size(), 1u);   // the name box
    guion.quita();
    termina();
}

// Import from the one-way library and export to it, through the library
// dialog; an existing file is replaced only on yes.
TEST_F(Gestion, ImportarYExportarForjados)
{
    char *f1 = opath_fichero_dat(vdefObra.nombre, "F1.tfo");
    const std::string obra_antes = contenido(f1);
    escribe(BIB_DIR_FORJADOS "F1.tfo", "biblioteca F1\r\n");
    escribe(BIB_DIR_FORJADOS "F9.tfo", obra_antes);
    prepara(PANYO_UNIDIR, 0, "F1");
    gp_lista_t *l = &gp_datos_dialogo()->listas[GP_LI_FORJADO_UNI];
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    // The name picked in the library dialog; the overwrite question, when
    // there is one, is answered by its key while steps that do nothing keep
    // the script from cancelling it.
    auto elige = [&](const char *nombre, int16_t respuesta) {
        std::string n = nombre;
        guion.paso([n] {
            for (int16_t i = 0; i < bib_numero(); i++)
                if (n == bib_nombre(i)) bib_selecciona(i);
        });
        guion.paso([] { dlg_TerminaDlog(1); });
        for (int k = 0; k < 3; k++) guion.paso([] {});
        cajas_teclas = {respuesta == 1 ? (uint16_t)PLAT_VK_RETURN : (uint16_t)PLAT_VK_ESCAPE};
        cajas_ultima = nullptr;
        gp_biblioteca_general(dlg, 23);
    };
    elige("F1", 0);
    EXPECT_EQ(contenido(f1), obra_antes);
    elige("F1", 1);
    EXPECT_EQ(contenido(f1), "biblioteca F1\r\n");
    EXPECT_EQ(l->numero, 2);
    elige("F9", 1);
    EXPECT_EQ(l->numero, 3);
    EXPECT_STREQ(l->nombres[l->seleccion >= 0 ? l->seleccion : 0], "F9");
    // Export of F2: a new file of the library, equal to the job's.
    l->seleccion = 1;
    gp_biblioteca_general(dlg, 24);
    char *f2 = opath_fichero_dat(vdefObra.nombre, "F2.tfo");
    EXPECT_EQ(contenido(BIB_DIR_FORJADOS "F2.tfo"), contenido(f2));
    cad_libera(f2);
    guion.quita();
    termina();
    cad_libera(f1);
}

// The library dialog: an entry whose file has gone is reported and taken
// off; deleting the only entry left empties it; cancelling gives nothing.
TEST_F(Gestion, DialogoDeBiblioteca)
{
    prepara(PANYO_UNIDIR);
#define BIB_PRUEBA "\\USR\\VELK\\PRUEBAS\\"
    escribe(BIB_PRUEBA "C1.cas", "x");
    escribe(BIB_PRUEBA "C2.cas", "x");
    qdlog b = bib_prepara(BIB_TIPO_CASETON, BIB_PRUEBA);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(bib_numero(), 2);
    const std::string otro = bib_nombre(1);
    borra(std::string(BIB_PRUEBA) + otro + ".cas");
    cajas_mostradas.clear();
    bib_selecciona(1);
    EXPECT_EQ(bib_numero(), 1);
    EXPECT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_EQ(bib_seleccion(), 0);
    EXPECT_TRUE(dlg_ItemHabilitado(dlg_GetItem(b, 0)));
    cajas_ultima = nullptr;
    bib_item(b, dlg_GetItem(b, 6), nullptr);   // delete, yes
    EXPECT_EQ(bib_numero(), 0);
    EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(b, 0)) || dlg_ItemHabilitado(dlg_GetItem(b, 6)));
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(b, 5)));
    EXPECT_EQ(bib_termina(b, CIERTO), nullptr);
    escribe(BIB_PRUEBA "C3.cas", "x");
    b = bib_prepara(BIB_TIPO_CASETON, BIB_PRUEBA);
    EXPECT_EQ(bib_termina(b, FALSO), nullptr);
    termina();
}

// The library dialog draws the section of the type highlighted from the
// installation's library: a one-way type with its depth, spacing and rib,
// a dome with its own; emptied by deleting the entry; a dialog over another
// folder draws none.
TEST_F(Gestion, DialogoDeBibliotecaDibujaLaSeccion)
{
    prepara(PANYO_UNIDIR);
    char *f2 = opath_fichero_dat(vdefObra.nombre, "F2.tfo");
    escribe(BIB_DIR_FORJADOS "L7.tfo", contenido(f2));
    cad_libera(f2);
    caseton_t *cas = cas_crea();
    cas_asigna_canto(0.35, cas);
    cas_asigna_capa_compresion(0.05, cas);
    cas_asigna_entreeje(0.80, 'x', cas);
    cas_asigna_ancho_nervio(0.12, 'x', cas);
    ASSERT_TRUE(cas_graba_fichero(cas, "C7", CIERTO));
    cas_libera(cas);
    struct Caso {
        int32_t tipo;
        const char *directorio, *nombre;
        int32_t dibujo;
        double canto, entreeje, ancho;
    };
    const Caso CASOS[] = {
        {BIB_TIPO_FORJADO, BIB_DIR_FORJADOS, "L7", DFJ_UNIDIR, 25, 60, 12},
        {BIB_TIPO_CASETON, BIB_DIR_CASETONES, "C7", DFJ_RETICULAR, 35, 80, 12},
    };
    // the one-way reader takes the library's copy from the current folder:
    // the library's here
    const std::filesystem::path antes = std::filesystem::current_path();
    std::filesystem::current_path(unidad.actual() / "usr" / "VELK" / "BRALDEN");
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.nombre);
        qdlog b = bib_prepara(c.tipo, c.directorio);
        ASSERT_NE(b, nullptr);
        int16_t i = 0;
        while (i < bib_numero() && std::string(bib_nombre(i)) != c.nombre) i++;
        ASSERT_LT(i, bib_numero());
        bib_selecciona(i);
        const datos_detalle_forjado_t *d = dfj_detalle(dlg_GetItem(b, 5));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->tipo, c.dibujo);
        EXPECT_NEAR(d->canto, c.canto, 1e-6);
        EXPECT_NEAR(d->entreeje, c.entreeje, 1e-6);
        EXPECT_NEAR(d->ancho_nervio, c.ancho, 1e-6);
        EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(b, 5)));
        EXPECT_EQ(bib_termina(b, FALSO), nullptr);
    }
    std::filesystem::current_path(antes);
    // The same dome under a folder of its own: listed, not drawn.
    escribe(BIB_PRUEBA "C7.cas", contenido(BIB_DIR_CASETONES "C7.cas"));
    qdlog b = bib_prepara(BIB_TIPO_CASETON, BIB_PRUEBA);
    ASSERT_NE(b, nullptr);
    ASSERT_GT(bib_numero(), 0);
    EXPECT_EQ(dfj_detalle(dlg_GetItem(b, 5))->canto, 0.0);
    bib_termina(b, FALSO);
    termina();
}

// Hollow-core types: imported from a manufacturer into the job, shown, and
// not deleted while a panel uses one.
TEST_F(Gestion, AlveoplacasDeLaObra)
{
    vdefObra.normaHorm = BibliotecaAlveo::NORMA;
    BibliotecaAlveo::escribe_biblioteca();
    // The job has none: opening on the hollow-core kind imports one at once.
    abre_pantalla();
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    guion.paso([] { dgfabalv_pon_camino(3, 1, 0); });
    guion.paso([] { dlg_TerminaDlog(1); });
    prepara(PANYO_ALVEOPLACA);
    gp_lista_t *l = &gp_datos_dialogo()->listas[GP_LI_ALVEOPLACAS];
    ASSERT_EQ(l->numero, 1);
    EXPECT_STREQ(l->nombres[0], "S30");
    EXPECT_EQ(l->seleccion, 0);
    char *s30 = opath_fichero_dat(vdefObra.nombre, "S30.alv");
    EXPECT_TRUE(vdir_existe_fichero(s30));
    // Shown in the type dialog in view mode.
    static bool s_visto;
    s_visto = false;
    guion.paso([] {
        s_visto = !dgalveop_editable() && std::string(dgalveop_clave()) == "S30";
        dlg_TerminaDlog(0);
    });
    gp_gestiona_biblioteca(dlg, 25);
    EXPECT_TRUE(s_visto);
    guion.quita();
    // A panel of the floor names it: the deletion is refused.
    void *datos_losa = abajo->datos_tipo_panyo;
    abajo->tipo_panyo = PANYO_ALVEOPLACA;
    char *carpeta = cad_duplica(s30);
    *strrchr(carpeta, '\\') = '\0';
    abajo->datos_tipo_panyo = alvplapa_crea("S30", carpeta, BibliotecaAlveo::NORMA);
    cad_libera(carpeta);
    cajas_mostradas.clear();
    gp_gestiona_biblioteca(dlg, 26);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(msg_texto(TU_CATALOGO_UNIDIR, 1761)), std::string::npos);
    EXPECT_EQ(l->numero, 1);
    alvplapa_libera((alv_panyo_t *)abajo->datos_tipo_panyo);
    abajo->datos_tipo_panyo = datos_losa;
    abajo->tipo_panyo = PANYO_LOSA;
    cajas_ultima = nullptr;
    gp_gestiona_biblioteca(dlg, 26);   // yes
    EXPECT_EQ(l->numero, 0);
    EXPECT_EQ(l->seleccion, -1);
    EXPECT_FALSE(vdir_existe_fichero(s30));
    cad_libera(s30);
    termina();
}

// Through the panel operation: the user chooses the one-way kind and the
// second type, accepts and picks the solid slab below on the right by its
// beam; the panel takes kind and type, and undo gives the floor back.
TEST_F(Gestion, UnPanyoTomaLaClaseYElTipoElegidos)
{
    opp_datos_panyo_actual()->tipo_panyo = PANYO_HUECO;
    const int r = con_dialogo(
        {[] { GuionPrueba::clic_id(4); },
         [] {
             qdlog q = dlg_GetDlogPtr();
             dlg_PonCeldaActualLista(dlg_GetItem(q, 0), 1, 0);
             gp_item_dialogo(q, dlg_GetItem(q, 0), nullptr);
         },
         [] { GuionPrueba::clic_id(9); }},
        [] { return evento(0, 0, 0, ENTE_ZONA_MENU); });
    ASSERT_EQ(r, 0);
    EXPECT_EQ(opp_subopcion(), 1);
    EXPECT_EQ(opp_datos_panyo_actual()->tipo_panyo, PANYO_UNIDIR);
    EXPECT_STREQ(opp_datos_panyo_actual()->nombre_forjado, "F2");

    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(clic(4.5, 1.2), 1);
    EXPECT_EQ(clic(4.5, 0.1), 2);   // along the beam A-P2
    panyo_t *pa = panyo_en(4.5, 1.2);
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(pa_tipo_panyo(pa), PANYO_UNIDIR);
    EXPECT_STREQ(pa_nombre_forjado(pa), "F2");
    EXPECT_EQ(pa->entre, 60);
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
    EXPECT_EQ(pa_tipo_panyo(panyo_en(4.5, 1.2)), PANYO_UNIDIR);   // done again
}

// Through the panel operation with the hollow-core kind and the job's type
// S30 (30 cm, pieces of 1000 mm, as kept in the job's data folder): the
// picked panel takes the type with its values, not the defaults of none.
TEST_F(Gestion, UnPanyoDeAlveoplacaTomaElTipoDeLaObra)
{
    vdefObra.normaHorm = BibliotecaAlveo::NORMA;
    alveoplaca_t a{};
    alveopla_inicializa(&a);
    cad_libera(a.nombre);
    a.nombre = cad_duplica("Placa 30");
    a.normaHorm = BibliotecaAlveo::NORMA;
    a.canto_total_cm = 30;
    a.anchos_placa_mm = 1000;
    char *s30 = opath_fichero_dat(vdefObra.nombre, "S30.alv");
    char *carpeta = cad_duplica(s30);
    *strrchr(carpeta, '\\') = '\0';
    ASSERT_TRUE(alveopla_graba(&a, NULL, "S30", carpeta));
    ASSERT_TRUE(vdir_existe_fichero(s30));
    cad_libera(carpeta);
    cad_libera(s30);
    alveopla_libera_datos(&a);
    alveoplaca_t defecto{};
    alveopla_inicializa(&defecto);
    ASSERT_NE(defecto.canto_total_cm, 30);
    alveopla_libera_datos(&defecto);

    datos_panyo_actual_t *d = opp_datos_panyo_actual();
    d->tipo_panyo = PANYO_ALVEOPLACA;
    if (d->nombre_alveoplaca != nullptr) cad_libera(d->nombre_alveoplaca);
    d->nombre_alveoplaca = cad_duplica("S30");
    mpa_defectos()->tipo_entrada = MPA_ENTRADA_ALVEOPLACA;
    opp_asigna_subopcion(1);   // the panel entry, as the dialog leaves it
    abre_pantalla();
    EXPECT_EQ(clic(4.5, 1.2), 1);
    EXPECT_EQ(clic(4.5, 0.1), 2);   // along the beam A-P2
    panyo_t *pa = panyo_en(4.5, 1.2);
    ASSERT_NE(pa, nullptr);
    ASSERT_EQ(pa_tipo_panyo(pa), PANYO_ALVEOPLACA);
    const alv_panyo_t *alv = pa_datos_alveoplaca(pa);
    ASSERT_NE(alv, nullptr);
    EXPECT_STREQ(alv->nombre_alveoplaca, "S30");
    ASSERT_NE(alv->datos_alv.nombre, nullptr);
    EXPECT_STREQ(alv->datos_alv.nombre, "Placa 30");
    EXPECT_EQ(alv->datos_alv.canto_total_cm, 30);
    EXPECT_EQ(alv->datos_alv.anchos_placa_mm, 1000);
}

}   // namespace

// The name box typed into: a new one-way type accepted in its dialog is
// written into the job and added to the list; a name of 9 characters, or
// one the job has, is refused before any dialog.
TEST_F(Gestion, NuevoForjadoConNombreTecleado)
{
    prepara(PANYO_UNIDIR, 0, "F1");
    gp_lista_t *l = &gp_datos_dialogo()->listas[GP_LI_FORJADO_UNI];
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    struct {
        const char *nombre;
        int numero;   // of the list afterwards
        bool en_obra;
        bool dialogo;   // the one-way dialog opens (and is accepted)
    } casos[] = {{"NUEVOF12", 3, true, true}, {"DEMASIADO", 3, false, false}, {"F2", 3, true, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        cajas_mostradas.clear();
        cajas_textos = {c.nombre};
        if (c.dialogo) en_dialogo(guion, 10, [] { dlg_TerminaDlog(1); });
        gp_gestiona_biblioteca(dlg, 25);
        EXPECT_EQ(l->numero, c.numero);
        EXPECT_EQ(cajas_mostradas.size(), c.dialogo ? 1u : 2u);   // the name box, and a refusal
        char *f = cad_formato("%s.tfo", c.nombre);
        char *r = opath_fichero_dat(vdefObra.nombre, f);
        EXPECT_EQ(std::filesystem::exists(sistema(r)), c.en_obra);
        cad_libera(r);
        cad_libera(f);
    }
    EXPECT_STREQ(l->nombres[2], "NUEVOF12");
    guion.quita();
    termina();
}

// Domes through the name box and the waffle-block dialog: a new one with
// the dialog's default values, the depth modified, a copy under another
// name; each read back from the job as it was accepted.
TEST_F(Gestion, CasetonNuevoModificadoYCopiado)
{
    prepara(PANYO_UNIDIR, 0, "F1");
    datos_gestion_panyos_t *g = gp_datos_dialogo();
    g->iden_lista = GP_LI_RETICULAR;
    gp_lista_t *l = &g->listas[GP_LI_RETICULAR];
    ASSERT_EQ(l->numero, 0);
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    auto lee = [](const char *nombre) { return cas_lee_fichero(nombre, NULL, FALSO); };

    const auto acepta = [] { dlg_TerminaDlog(1); };
    cajas_textos = {"CASET80"};
    en_dialogo(guion, DCAS_DIALOGO, acepta);
    gp_gestiona_biblioteca(dlg, 25);
    ASSERT_EQ(l->numero, 1);
    EXPECT_STREQ(l->nombres[0], "CASET80");
    caseton_t *defecto = cas_crea();
    dcas_valores_por_defecto(defecto);
    caseton_t *c = lee("CASET80");
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(cas_nombre(c), "CASET80");
    EXPECT_DOUBLE_EQ(cas_canto(c), cas_canto(defecto));
    cas_libera(c);

    // Modified: a depth of 35 cm typed.
    en_dialogo(guion, DCAS_DIALOGO, [] {
        qdlog q = dlg_GetDlogPtr();
        dlg_SetTextoItem(q, dlg_GetItem(q, 21), "35");
        dcas_item(q, dlg_GetItem(q, 21), nullptr);
        dlg_TerminaDlog(1);
    });
    gp_gestiona_biblioteca(dlg, 26);
    c = lee("CASET80");
    EXPECT_NEAR(cas_canto(c), 0.35, 1e-9);
    cas_libera(c);

    // Copied, cancelled in the dialog: nothing; accepted: the new name.
    cajas_textos = {"CASET81"};
    en_dialogo(guion, DCAS_DIALOGO, [] { dlg_TerminaDlog(0); });
    gp_gestiona_biblioteca(dlg, 27);
    EXPECT_EQ(l->numero, 1);
    cajas_textos = {"CASET81"};
    en_dialogo(guion, DCAS_DIALOGO, acepta);
    gp_gestiona_biblioteca(dlg, 27);
    ASSERT_EQ(l->numero, 2);
    EXPECT_STREQ(l->nombres[1], "CASET81");
    c = lee("CASET81");
    EXPECT_STREQ(cas_nombre(c), "CASET81");
    EXPECT_NEAR(cas_canto(c), 0.35, 1e-9);
    cas_libera(c);
    cas_libera(defecto);
    guion.quita();
    termina();
}
