// Tests of the beam lines chosen per group for envelope and label sheets on
// the shell's test job (groups 0 to 2): the validity of a group's choice as
// a table; stored choices that fit the job kept, misfits replaced by a
// fresh choice; the dialog by scripted double clicks and heading clicks;
// the picking on the plan with its highlights; the command from the dialog
// to the composition; and the envelope and label slots run by the plans
// environment's driver (order of calls, alignment numbers, files opened on
// the first drawing and closed after the last).  Every empty service slot
// answers "not available" and changes nothing.
#include "selport.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "aliviga.h"
#include "alivigas.h"
#include "array.h"
#include "bucledlg.h"
#include "dgselpor.h"
#include "dibetivi.h"
#include "dibplant.h"
#include "dlginfo.h"
#include "envplano.h"
#include "fpe.h"
#include "etiplano.h"
#include "etiqvig.h"
#include "obranom.h"
#include "obragrup.h"
#include "ope.h"
#include "plat_entrada.h"
#include "planta.h"
#include "prueba_fp_grupos.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos_vigas.h"
#include "recurgen.h"
#include "../../../dialog/tests/prueba_guion.h"
#include "uni.h"
#include "testce.h"
#include "textuni.h"
#include "vdefobra.h"

namespace {

std::vector<std::string> s_log;   // beam results' and frame file's calls

void marca(aliviga_t *a, planta_uni_t *) { s_log.push_back("marca " + std::to_string(a->numero_portico)); }

// The picking step: the picks queued for it (alignment numbers of the group,
// each toggled in the list), then the end.
std::vector<uint16_t> s_picks;
int16_t elige(int16_t, array_t *lista, planta_uni_t *planta)
{
    if (s_picks.empty()) return 1;
    const uint16_t n = s_picks.front();
    s_picks.erase(s_picks.begin());
    aliviga_t *a = static_cast<aliviga_t *>(arr_GetPuntero(pl_alivigas(planta), n - 1u));
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++)
        if (arr_GetPuntero(lista, i) == a) {
            arr_BorrarPuntero(lista, i);
            marca(a, planta);
            return 0;
        }
    arr_AnyadirPuntero(lista, a);
    marca(a, planta);
    return 0;
}

int envolvente(aliviga_t *a, int16_t numero, array_t *elementos, const pl_envol_vigas_t *, planta_uni_t *)
{
    s_log.push_back("envolvente " + std::to_string(numero) + " portico " + std::to_string(a->numero_portico) +
                    " elementos " + std::to_string(arr_GetNumElementos(elementos)));
    return 100;
}

BOOL abre_porticos(const char *) { s_log.push_back("abre porticos"); return CIERTO; }
void cierra_porticos(void) { s_log.push_back("cierra porticos"); }

BOOL relleno(etv_t *, int16_t alineacion, int16_t grupo, int16_t viga)
{
    s_log.push_back("etiqueta " + std::to_string(grupo) + " " + std::to_string(alineacion) + " " +
                    std::to_string(viga));
    return FALSO;
}

selport_servicios_t resultados()
{
    selport_servicios_t s{};
    s.alvi_marca_alineacion = marca;
    s.alvi_elige_alineaciones = elige;
    s.dibenv_dibuja_envolvente = envolvente;
    return s;
}

class Selport : public PruebaFpGrupos {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaFpGrupos::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        res_InicRecursos(UNI_RECURSOS_UNIDIR, 1);
        prueba_pv_reinicia();
        for (int16_t prog : {PRG_TRABEX_ENVOLVENTES, PRG_TRABEX_ETIQUETAS}) {   // no list of an earlier test
            char sistema[VELK_MAX_PATH];
            vdir_ruta_sistema(prueba_pv_ruta_lista(&vdefObra, prog).c_str(), sistema);
            std::filesystem::remove(sistema);
        }
        s_log.clear();
        s_picks.clear();
        ASSERT_GE(vdefObra.numGrupos, 2);
    }
    void TearDown() override
    {
        selport_termina();
        prueba_pv_reinicia();
        etiq_registra_servicios(nullptr);
        detv_registra_relleno(nullptr, nullptr);
        plat_entrada_vacia();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PruebaFpGrupos::TearDown();
    }
    // n alignments on group g's floor, frames 10g+1.., k beams each.
    void alineaciones(uint16_t g, uint16_t n, uint16_t k = 1)
    {
        planta_uni_t *pl = ope_activa_grupo(g, 0, FALSO);
        ASSERT_NE(pl, nullptr);
        if (pl_alivigas(pl) == nullptr) pl_asigna_alivigas(arr_Crear(0, elem_PUNTERO, 0), pl);
        for (uint16_t i = 0; i < n; i++) {
            aliviga_t *a = alvi_crea(CIERTO);
            for (uint16_t v = 0; v < k; v++) alvi_anyade_posicion((uint16_t)(900 + v), a, CIERTO);
            a->numero_portico = (uint16_t)(10 * g + i + 1);
            arr_AnyadirPuntero(pl_alivigas(pl), a);
        }
    }
    uint16_t grupos() const { return (uint16_t)(vdefObra.numGrupos + 1); }
    // The command's call with the dialog answered by the steps given.
    int16_t con_dialogo(std::vector<GuionPrueba::paso_t> pasos, int16_t prog, int16_t evento = 0)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (auto &p : pasos) guion.paso(std::move(p));
        return selport_opcion(0, evento, prog);
    }
    static void acepta() { GuionPrueba::clic_id(DGSELPOR_ACEPTAR); }
};

seleccion_grupo_t varios(std::vector<uint16_t> &v)
{
    return seleccion_grupo_t{1, SEL_GRUPO_VARIOS, (uint16_t)v.size(), v.data()};
}

// A group's choice against its current number of alignments.
TEST(SelportGrupo, ValidezDeUnaEleccion)
{
    std::vector<uint16_t> bien = {3, 1}, siete = {7}, cero = {0, 2}, doble = {2, 2}, vacia;
    struct caso {
        const char *nombre;
        seleccion_grupo_t s;
        uint16_t n;
        bool valida;
    } casos[] = {
        {"todas con su numero", {1, SEL_GRUPO_TODOS, 5, nullptr}, 5, true},
        {"todas con otro numero", {1, SEL_GRUPO_TODOS, 4, nullptr}, 5, false},
        {"elegible sin alineaciones", {1, SEL_GRUPO_TODOS, 0, nullptr}, 0, false},
        {"ninguna elegible", {1, SEL_GRUPO_NINGUNO, 0, nullptr}, 5, true},
        {"no elegible y sin alineaciones", {0, SEL_GRUPO_NINGUNO, 0, nullptr}, 0, true},
        {"no elegible con alineaciones", {0, SEL_GRUPO_NINGUNO, 0, nullptr}, 2, false},
        {"lista dentro", varios(bien), 5, true},
        {"alineacion 7 de 5", varios(siete), 5, false},
        {"numero 0", varios(cero), 5, false},
        {"numero repetido", varios(doble), 5, false},
        {"lista vacia", varios(vacia), 5, false},
        {"tipo fuera de rango", {1, 3, 0, nullptr}, 5, false},
        {"marca distinta de 0 y 1", {2, SEL_GRUPO_TODOS, 5, nullptr}, 5, false},
    };
    for (const caso &c : casos) EXPECT_EQ(selport_grupo_valido(&c.s, c.n) != FALSO, c.valida) << c.nombre;
}

// The fresh choice: groups with alignments all, the others none; a job
// without alignments chooses nothing.
TEST_F(Selport, EleccionNuevaPorGrupo)
{
    grupos_sel_t g{};
    selport_inicia_grupos(&g, grupos());
    for (uint16_t i = 0; i < g.numGruposSel; i++) {
        EXPECT_EQ(g.seleccion_en_grupo[i].tipo_seleccion, SEL_GRUPO_NINGUNO);
        EXPECT_EQ(g.seleccion_en_grupo[i].esPosibleSeleccionar, 0);
    }
    alineaciones(1, 3);
    alineaciones(2, 2);
    ope_activa_grupo(1, 0, FALSO);
    EXPECT_EQ(selport_num_alineaciones(1), 3);
    EXPECT_EQ(selport_num_alineaciones(2), 2);
    selport_inicia_grupos(&g, grupos());
    EXPECT_EQ(g.seleccion_en_grupo[0].tipo_seleccion, SEL_GRUPO_NINGUNO);
    EXPECT_EQ(g.seleccion_en_grupo[1].tipo_seleccion, SEL_GRUPO_TODOS);
    EXPECT_EQ(g.seleccion_en_grupo[1].nElementos, 3);
    EXPECT_EQ(g.seleccion_en_grupo[2].nElementos, 2);
    EXPECT_EQ(g.seleccion_en_grupo[2].elementos, nullptr);
    uint16_t actual = 99;
    ope_grupo_actual(&actual);
    EXPECT_EQ(actual, 1) << "the group current before is current again";
    selport_libera_grupos(&g);
}

// Stored choices read back: those that fit the job kept, every misfit
// replaced by the fresh choice of the whole job.
TEST_F(Selport, EleccionesGuardadasYDesajustes)
{
    alineaciones(1, 5);
    alineaciones(2, 2);
    struct caso {
        const char *nombre;
        std::vector<uint16_t> lista;   // group 1's stored numbers
        int32_t tipo;
        uint16_t nGrupos, nElementos, marca;
        bool guardada;
    } casos[] = {
        {"lista que cabe", {4, 2}, SEL_GRUPO_VARIOS, 3, 2, 1, true},
        {"alineacion 7 con 5", {7}, SEL_GRUPO_VARIOS, 3, 1, 1, false},
        {"numero 0", {0, 1}, SEL_GRUPO_VARIOS, 3, 2, 1, false},
        {"numero dos veces", {2, 2}, SEL_GRUPO_VARIOS, 3, 2, 1, false},
        {"cuenta distinta", {1, 2}, SEL_GRUPO_VARIOS, 3, 3, 1, false},
        {"otro numero de grupos", {1}, SEL_GRUPO_VARIOS, 4, 1, 1, false},
        {"tipo 5", {}, 5, 3, 0, 1, false},
        {"ninguna con numeros", {3}, SEL_GRUPO_NINGUNO, 3, 1, 1, false},
    };
    prueba_pv_registra();
    for (const caso &c : casos) {
        std::vector<uint16_t> numeros = c.lista;
        numeros.resize(std::max<size_t>(numeros.size(), c.nElementos), 0);   // a count past the list reads zeros
        std::vector<seleccion_grupo_t> grupos(c.nGrupos, seleccion_grupo_t{0, SEL_GRUPO_NINGUNO, 0, nullptr});
        grupos[2].esPosibleSeleccionar = 1;
        grupos[1] = seleccion_grupo_t{(int16_t)c.marca, c.tipo, c.nElementos, numeros.data()};
        plano_t p{};
        p.tipo = PLANO_ENVOL_VIGAS;
        p.u.pl_envol_vigas.divEscala = 50;
        p.u.pl_envol_vigas.grupos = {c.nGrupos, grupos.data()};
        p.u.pl_envol_vigas.tamanyoVertical = 180;
        p.u.pl_envol_vigas.dibujarMomentos = p.u.pl_envol_vigas.dibujarCortantes = p.u.pl_envol_vigas.dibujarTorsores = CIERTO;
        p.u.pl_envol_vigas.porcentajeMomentos = 40, p.u.pl_envol_vigas.porcentajeCortantes = 30;
        std::vector<std::string> cajas;
        cajas = prueba_informes([&] { prueba_pv_guarda(p, PRG_TRABEX_ENVOLVENTES, &vdefObra); });
        tipo_plano_t t{};
        BOOL r = FALSO;
        cajas = prueba_informes([&] { r = selport_lee(&t, PRG_TRABEX_ENVOLVENTES, &vdefObra); });
        EXPECT_EQ(r != FALSO, c.guardada) << c.nombre;
        ASSERT_EQ(t.numero, 1) << c.nombre;
        const grupos_sel_t &g = t.lista->u.pl_envol_vigas.grupos;
        ASSERT_EQ(g.numGruposSel, 3) << c.nombre;
        if (c.guardada) {
            EXPECT_EQ(t.lista->u.pl_envol_vigas.divEscala, 50);
            EXPECT_EQ(t.lista->u.pl_envol_vigas.tamanyoVertical, 180);
            EXPECT_EQ(t.lista->u.pl_envol_vigas.porcentajeMomentos, 40);
            EXPECT_EQ(g.seleccion_en_grupo[1].tipo_seleccion, SEL_GRUPO_VARIOS);
            EXPECT_EQ(g.seleccion_en_grupo[1].elementos[0], 4);
            EXPECT_EQ(g.seleccion_en_grupo[2].tipo_seleccion, SEL_GRUPO_NINGUNO);
        } else {
            EXPECT_EQ(t.lista->u.pl_envol_vigas.divEscala, SELPORT_ESCALA_ENVOLVENTES) << c.nombre;
            // a new plan: 200 mm, every diagram, 45 and 35 per cent
            EXPECT_EQ(t.lista->u.pl_envol_vigas.tamanyoVertical, 200) << c.nombre;
            EXPECT_TRUE(t.lista->u.pl_envol_vigas.dibujarMomentos && t.lista->u.pl_envol_vigas.dibujarCortantes &&
                        t.lista->u.pl_envol_vigas.dibujarTorsores)
                << c.nombre;
            EXPECT_EQ(t.lista->u.pl_envol_vigas.porcentajeMomentos, 45) << c.nombre;
            EXPECT_EQ(t.lista->u.pl_envol_vigas.porcentajeCortantes, 35) << c.nombre;
            EXPECT_EQ(g.seleccion_en_grupo[1].tipo_seleccion, SEL_GRUPO_TODOS) << c.nombre;
            EXPECT_EQ(g.seleccion_en_grupo[1].nElementos, 5) << c.nombre;
            EXPECT_EQ(g.seleccion_en_grupo[2].tipo_seleccion, SEL_GRUPO_TODOS) << c.nombre;
            EXPECT_EQ(g.seleccion_en_grupo[0].tipo_seleccion, SEL_GRUPO_NINGUNO) << c.nombre;
        }
        selport_libera_tipo_plano(&t);
    }
    // a list cut short, a list of the other kind's plan only, and no list
    const std::string ruta = prueba_pv_ruta_lista(&vdefObra, PRG_TRABEX_ENVOLVENTES);
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta.c_str(), sistema);
    std::filesystem::resize_file(sistema, 40);
    for (int vez = 0; vez < 3; vez++) {
        if (vez == 1) {
            std::filesystem::remove(sistema);
            plano_t p{};
            p.tipo = PLANO_ETIQ_VIGAS;
            p.dibujar = CIERTO;
            tpl_plano_por_defecto(&p, 0);
            tipo_plano_t e{};
            e.numero = 1;
            e.lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
            e.lista[0] = p;
            // the other kind's plan written into the envelopes' list file
            ASSERT_TRUE(selport_servicios()->tpl_graba_tipo_plano(uni_nombreObra,
                                                                  std::filesystem::path(ruta).parent_path().c_str(),
                                                                  "LPN", &e));
            EXPECT_TRUE(std::filesystem::exists(sistema));
            tpl_libera_tipo_plano(&e);
        }
        if (vez == 2) std::filesystem::remove(sistema);
        tipo_plano_t t{};
        std::vector<std::string> cajas = prueba_informes([&] {
            EXPECT_FALSE(selport_lee(&t, PRG_TRABEX_ENVOLVENTES, &vdefObra)) << vez;
        });
        EXPECT_EQ(cajas.size(), vez == 0 ? 1u : 0u) << vez;   // the damaged list said, with its file
        if (vez == 0 && !cajas.empty()) {
            EXPECT_NE(cajas[0].find(".LPN"), std::string::npos) << cajas[0];
        }
        ASSERT_EQ(t.numero, 1);
        EXPECT_EQ(t.lista->tipo, PLANO_ENVOL_VIGAS);
        EXPECT_EQ(t.lista->u.pl_envol_vigas.grupos.seleccion_en_grupo[1].tipo_seleccion, SEL_GRUPO_TODOS);
        selport_libera_tipo_plano(&t);
    }
}

// The list text: numbers joined by ", " and the last two by the language's
// "and"; more than 20 characters shows 18 and "..".
TEST_F(Selport, TextoDeLaLista)
{
    std::vector<uint16_t> dos = {3, 12}, veinte = {1, 2, 3, 4, 5, 6, 7}, largo = {10, 11, 12, 13, 14, 15};
    struct caso {
        std::vector<uint16_t> *v;
        const char *texto;
    } casos[] = {{&dos, "3 y 12"}, {&veinte, "1, 2, 3, 4, 5, 6 y 7"}, {&largo, "10, 11, 12, 13, 14.."}};
    for (const caso &c : casos) {
        seleccion_grupo_t s = varios(*c.v);
        char *t = dgselpor_texto_lista(&s);
        EXPECT_STREQ(t, c.texto);
        cad_libera(t);
    }
}

// The dialog by scripted events: the lines from the highest group down to
// the foundation, double clicks on columns 1 to 3 of a choosable group, both
// headings, and accept disabled while nothing is chosen.
TEST_F(Selport, DialogoPorEventos)
{
    alineaciones(1, 3);
    alineaciones(2, 2);
    grupos_sel_t g{};
    selport_inicia_grupos(&g, grupos());
    uint16_t pedido = 99;
    qdlog d = dgselpor_prepara(&vdefObra, &g, &pedido);
    ASSERT_NE(d, nullptr);
    qitem lista = dlg_GetItem(d, LI_SELECCION_GRUPOS);
    qitem aceptar = dlg_GetItem(d, DGSELPOR_ACEPTAR);
    const std::string todos = msg_texto(TU_CATALOGO_UNIDIR, 659), ninguno = msg_texto(TU_CATALOGO_UNIDIR, 660);
    EXPECT_FALSE(todos.empty());
    EXPECT_EQ(dgselpor_celda(0, 1), todos) << "line 0 is group 2";
    EXPECT_EQ(dgselpor_celda(2, 2), ninguno) << "the last line is the foundation";
    char *cim = obra_nombre_cimentacion(&vdefObra);
    EXPECT_EQ(dgselpor_celda(2, 0), std::string(cim));
    mem_free(cim);
    EXPECT_TRUE(dlg_ItemHabilitado(aceptar));

    dgselpor_doble_clic(d, lista, 0, 2);   // group 2: none
    EXPECT_EQ(g.seleccion_en_grupo[2].tipo_seleccion, SEL_GRUPO_NINGUNO);
    EXPECT_EQ(dgselpor_celda(0, 2), ninguno);
    EXPECT_EQ(std::string(dgselpor_celda(0, 1)), "");
    dgselpor_doble_clic(d, lista, 1, 2);   // group 1: none, so nothing is chosen
    EXPECT_FALSE(dlg_ItemHabilitado(aceptar));
    dgselpor_doble_clic(d, lista, 2, 1);   // the foundation cannot be chosen
    EXPECT_EQ(g.seleccion_en_grupo[0].tipo_seleccion, SEL_GRUPO_NINGUNO);
    EXPECT_FALSE(dlg_ItemHabilitado(aceptar));
    dgselpor_doble_clic(d, lista, 1, 0);   // column 0 does nothing
    EXPECT_EQ(g.seleccion_en_grupo[1].tipo_seleccion, SEL_GRUPO_NINGUNO);
    dgselpor_doble_clic(d, lista, 1, 1);   // group 1: all
    EXPECT_EQ(g.seleccion_en_grupo[1].tipo_seleccion, SEL_GRUPO_TODOS);
    EXPECT_EQ(g.seleccion_en_grupo[1].nElementos, 3);
    EXPECT_TRUE(dlg_ItemHabilitado(aceptar));

    dgselpor_pulsa_columna(d, lista, 2);   // heading "none": every group
    for (uint16_t i = 0; i < g.numGruposSel; i++) EXPECT_EQ(g.seleccion_en_grupo[i].tipo_seleccion, SEL_GRUPO_NINGUNO);
    EXPECT_FALSE(dlg_ItemHabilitado(aceptar));
    dgselpor_pulsa_columna(d, lista, 0);   // other headings do nothing
    EXPECT_FALSE(dlg_ItemHabilitado(aceptar));
    dgselpor_pulsa_columna(d, lista, 1);   // heading "all": the choosable groups
    EXPECT_EQ(g.seleccion_en_grupo[0].tipo_seleccion, SEL_GRUPO_NINGUNO);
    EXPECT_EQ(g.seleccion_en_grupo[1].nElementos, 3);
    EXPECT_EQ(g.seleccion_en_grupo[2].nElementos, 2);
    EXPECT_TRUE(dlg_ItemHabilitado(aceptar));

    EXPECT_EQ(dgselpor_resultado_pedido(), -1);
    dgselpor_doble_clic(d, lista, 0, 3);   // pick group 2's on the plan
    EXPECT_EQ(dgselpor_resultado_pedido(), 2);
    EXPECT_EQ(pedido, 2);
    dgselpor_termina(d);
    selport_libera_grupos(&g);
}

// A job with no alignments: every line shows "none" and accept stays off.
TEST_F(Selport, DialogoSinAlineaciones)
{
    grupos_sel_t g{};
    selport_inicia_grupos(&g, grupos());
    uint16_t pedido = 0;
    qdlog d = dgselpor_prepara(&vdefObra, &g, &pedido);
    ASSERT_NE(d, nullptr);
    const std::string ninguno = msg_texto(TU_CATALOGO_UNIDIR, 660);
    for (int16_t l = 0; l < 3; l++) EXPECT_EQ(dgselpor_celda(l, 2), ninguno) << l;
    EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(d, DGSELPOR_ACEPTAR)));
    dgselpor_pulsa_columna(d, dlg_GetItem(d, LI_SELECCION_GRUPOS), 1);
    EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(d, DGSELPOR_ACEPTAR)));
    dgselpor_termina(d);
    selport_libera_grupos(&g);
}

// Picking on the plan: the chosen lines highlighted on entry and after a
// redraw of the floor, each pick toggling one; every line picked one by one
// is "all", none is "none", some are their positions in picking order.
TEST_F(Selport, EleccionEnElPlano)
{
    alineaciones(2, 3);
    selport_registra();
    selport_servicios_t s = resultados();
    selport_registra_servicios(&s);
    grupos_sel_t g{};
    selport_inicia_grupos(&g, grupos());
    struct caso {
        std::vector<uint16_t> picks;
        int32_t tipo;
        std::vector<uint16_t> elementos;
    } casos[] = {
        {{1, 2, 3}, SEL_GRUPO_NINGUNO, {}},            // all of them toggled off
        {{3, 1, 2}, SEL_GRUPO_TODOS, {}},              // one by one: all
        {{2}, SEL_GRUPO_VARIOS, {1, 3}},               // from all, 2 off
        {{1, 2}, SEL_GRUPO_VARIOS, {3, 2}},            // in picking order
    };
    for (const caso &c : casos) {
        s_log.clear();
        s_picks = c.picks;
        int16_t r = 0, vueltas = 0;
        while ((r = selport_elige_porticos(0, &g, 2)) == 0 && vueltas++ < 10) {
            if (vueltas == 1) {   // a redraw of the floor keeps the picks highlighted
                const size_t antes = s_log.size();
                dp_capas()->porticos(nullptr, ope_GrupoActual);
                EXPECT_GT(s_log.size(), antes);
            }
        }
        EXPECT_EQ(r, 2);
        EXPECT_EQ(g.seleccion_en_grupo[2].tipo_seleccion, c.tipo);
        const std::vector<uint16_t> e =
            g.seleccion_en_grupo[2].elementos != nullptr
                ? std::vector<uint16_t>(g.seleccion_en_grupo[2].elementos, g.seleccion_en_grupo[2].elementos + g.seleccion_en_grupo[2].nElementos)
                : std::vector<uint16_t>{};
        EXPECT_EQ(e, c.elementos);
        // the highlights of the start and of the end cancel out
        const size_t n = s_log.size();
        dp_capas()->porticos(nullptr, ope_GrupoActual);
        EXPECT_EQ(s_log.size(), n) << "nothing highlighted once the picking ended";
    }
    selport_libera_grupos(&g);
    dp_capas_t vacias = *dp_capas();
    vacias.porticos = nullptr;
    dp_registra_capas(&vacias);
}

// Without the beam results' picking the command says it once and shows the
// dialog again; nothing of the choice changes.
TEST_F(Selport, EleccionSinServicio)
{
    alineaciones(2, 3);
    grupos_sel_t g{};
    selport_inicia_grupos(&g, grupos());
    int16_t r = 0;
    const std::string t = mensajes([&] { r = selport_elige_porticos(0, &g, 2); });
    EXPECT_EQ(r, 2);
    EXPECT_NE(t.find("no disponible"), std::string::npos) << t;
    EXPECT_EQ(g.seleccion_en_grupo[2].tipo_seleccion, SEL_GRUPO_TODOS);
    selport_libera_grupos(&g);
}

// The envelope sheets of a two-group job through the driver: accepted with
// Return, the plan type written, the run launched, one drawing per chosen
// line in order with its alignment number, the envelope files opened on the
// first drawing and closed after the last (their handles back to none).
TEST_F(Selport, EnvolventesDeDosGrupos)
{
    alineaciones(1, 2);
    alineaciones(2, 3);
    selport_servicios_t s = resultados();
    prueba_pv_registra(s);
    fpe_abre(&vdefObra, "wb", FALSO, CIERTO);   // the job's envelope files, empty
    fpe_cierra(FALSO);
    // group 2 stored as lines 3 and 1
    tipo_plano_t t{};
    selport_inicia(&t, PRG_TRABEX_ENVOLVENTES, grupos(), 0);
    seleccion_grupo_t &g2 = t.lista->u.pl_envol_vigas.grupos.seleccion_en_grupo[2];
    g2.tipo_seleccion = SEL_GRUPO_VARIOS;
    g2.nElementos = 2;
    g2.elementos = static_cast<uint16_t *>(mem_calloc(2, sizeof(uint16_t)));
    g2.elementos[0] = 3;
    g2.elementos[1] = 1;
    ASSERT_TRUE(prueba_pv_guarda(*t.lista, PRG_TRABEX_ENVOLVENTES, &vdefObra));
    selport_libera_tipo_plano(&t);

    EXPECT_EQ(con_dialogo({acepta}, PRG_TRABEX_ENVOLVENTES), -1);
    EXPECT_EQ(selport_tipo_plano(), nullptr);
    EXPECT_EQ(prueba_pv_escrituras, 1);
    // the callback table built by the plans environment before the run and
    // freed after it
    const std::vector<std::string> esperado = {
        "tabla 12", "lanza ENVOL 12", "abre", "envolvente 1 portico 11 elementos 9", "cierra", "abre",
        "envolvente 2 portico 12 elementos 9", "cierra", "abre", "envolvente 3 portico 23 elementos 9", "cierra",
        "abre", "envolvente 1 portico 21 elementos 9", "cierra", "libera tabla 12"};
    std::vector<std::string> todo;
    // the driver's log and the results' log interleave in call order
    size_t i = 0, j = 0;
    for (const std::string &l : prueba_pv_registro) {
        todo.push_back(l);
        if (l == "abre" && j < s_log.size()) todo.push_back(s_log[j++]);
    }
    (void)i;
    EXPECT_EQ(todo, esperado);
}

// Without the plans environment's callback tables, or with a table it
// cannot build, the sheets are not composed: nothing is launched, the
// shell's pass says so (and the choice is still written).
TEST_F(Selport, SinTablaDeLlamadasNoSeCompone)
{
    alineaciones(1, 2);
    struct Caso {
        const char *que;
        std::function<void(selport_servicios_t *)> cambia;
    } casos[] = {
        {"sin fnc_crea_envolventes", [](selport_servicios_t *s) { s->fnc_crea_envolventes = nullptr; }},
        {"sin fnc_libera", [](selport_servicios_t *s) { s->fnc_libera = nullptr; }},
        {"tabla nula", [](selport_servicios_t *s) {
             s->fnc_crea_envolventes = [](pln_plano_envol_vigas_t, fncplano_slot_t) -> fncPlanos * { return nullptr; };
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        prueba_pv_reinicia();
        prueba_pv_registra(resultados());
        selport_servicios_t s = *selport_servicios();
        c.cambia(&s);
        selport_registra_servicios(&s);
        EXPECT_FALSE(selport_compone_todas(PRG_TRABEX_ENVOLVENTES));
        for (const std::string &l : prueba_pv_registro) EXPECT_NE(l.rfind("lanza", 0), 0u) << l;
    }
}

// Cancelled with Escape: nothing written, nothing launched.
TEST_F(Selport, CanceladoNoGrabaNiLanza)
{
    alineaciones(1, 2);
    prueba_pv_registra(resultados());
    EXPECT_EQ(con_dialogo({[] { plat_entrada_tecla(PLAT_VK_ESCAPE); }}, PRG_TRABEX_ETIQUETAS), -1);
    EXPECT_EQ(prueba_pv_escrituras, 0);
    EXPECT_TRUE(prueba_pv_registro.empty());
    EXPECT_EQ(selport_opcion(0, -1, PRG_TRABEX_ETIQUETAS), -1);
}

// The label sheets through the driver: 18 drawings per group for a group of
// three floors with six beams on its chosen lines and porPlanta, 6 without;
// the frame file opened on the first and closed after the last; every label
// drawn by the beam-label drawing with its alignment number.
TEST_F(Selport, EtiquetasPorGrupoYPorPlanta)
{
    alineaciones(1, 2, 3);   // two lines of three beams: 6 labels
    etiq_servicios_t e{};
    e.vig_abre_fichero_porticos = abre_porticos;
    e.vig_cierra_fichero_porticos = cierra_porticos;
    etiq_registra_servicios(&e);
    detv_registra_relleno(relleno, nullptr);
    const int nPlantas = obra_numplantas_grupo(&vdefObra, 1);
    for (int16_t porPlanta : {0, 1}) {
        prueba_pv_reinicia();
        prueba_pv_registra(resultados());
        s_log.clear();
        tipo_plano_t t{};
        selport_inicia(&t, PRG_TRABEX_ETIQUETAS, grupos(), 0);
        t.lista->u.pl_etiq_vigas.por_plantas = porPlanta;
        ASSERT_TRUE(prueba_pv_guarda(*t.lista, PRG_TRABEX_ETIQUETAS, &vdefObra));
        selport_libera_tipo_plano(&t);
        EXPECT_EQ(con_dialogo({acepta}, PRG_TRABEX_ETIQUETAS), -1);
        const int dibujos = 6 * (porPlanta ? nPlantas : 1);
        ASSERT_GE(prueba_pv_registro.size(), 3u);
        EXPECT_EQ(prueba_pv_registro[0], "tabla 13");
        EXPECT_EQ(prueba_pv_registro[2], "dibujos " + std::to_string(dibujos));
        EXPECT_EQ(prueba_pv_registro.back(), "libera tabla 13");
        ASSERT_EQ(s_log.size(), (size_t)dibujos + 2);
        EXPECT_EQ(s_log.front(), "abre porticos");
        EXPECT_EQ(s_log.back(), "cierra porticos");
        EXPECT_EQ(s_log[1], "etiqueta 1 1 1");
        EXPECT_EQ(s_log[4], "etiqueta 1 2 1");
        EXPECT_EQ(s_log[6], "etiqueta 1 2 3");
    }
}

// Every empty slot is "not there": the command says so once, the choice is
// kept in memory, nothing is called through.
TEST_F(Selport, SinServiciosNoDisponible)
{
    alineaciones(1, 2);
    int16_t r = 0;
    std::string t;
    auto lee_caja = [&t] {   // the box shown next: its texts, then closed
        qdlog d = dlg_GetDlogPtr();
        for (qitem it = d != nullptr ? d->primerItem : nullptr; it != nullptr; it = it->siguiente) {
            const char *x = di_TextoDeItem(it);
            if (x != nullptr) t += std::string(x) + "\n";
        }
        dlg_TerminaDlog(1);
    };
    r = con_dialogo({acepta, lee_caja, lee_caja}, PRG_TRABEX_ENVOLVENTES);
    EXPECT_EQ(r, -1);
    const size_t p = t.find("no disponible");
    ASSERT_NE(p, std::string::npos) << t;
    EXPECT_EQ(t.find("no disponible", p + 1), std::string::npos) << t;
    // the drawing slots without the beam results or the frame file
    pl_envol_vigas_t env{};
    selport_inicia_grupos(&env.grupos, grupos());
    fpe_abre(&vdefObra, "wb", FALSO, CIERTO);
    fpe_cierra(FALSO);
    env.divEscala = SELPORT_ESCALA_ENVOLVENTES;
    const std::string t2 = mensajes([&] {
        for (int16_t i = 0; i < 2; i++) {
            vplan_salida_t *sal = prueba_pv::abre_dibujo();
            envplano_dibuja_envolventes_portico(&env, 1, i, i == 0, i == 1);
            prueba_pv::cierra_dibujo(sal);
        }
    });
    EXPECT_EQ(t2.find("no disponible"), t2.rfind("no disponible")) << "said once";
    EXPECT_NE(t2.find("no disponible"), std::string::npos);
    selport_libera_grupos(&env.grupos);
    selport_termina();
}

}  // namespace

namespace {

// The shell's test options LIST_ETIQUETAS and LIST_ENVOLVENTES compose the
// sheets of every beam line of every group through the plans entry, on a
// list of their own in a folder made for the pass and removed after it: the
// job's lists are not touched; without the plans environment they keep
// their message.
TEST_F(Selport, OpcionesDePruebaDelPrograma)
{
    alineaciones(1, 2, 2);
    alineaciones(2, 1, 3);
    etiq_servicios_t e{};
    e.vig_abre_fichero_porticos = abre_porticos;
    e.vig_cierra_fichero_porticos = cierra_porticos;
    etiq_registra_servicios(&e);
    detv_registra_relleno(relleno, nullptr);
    fpe_abre(&vdefObra, "wb", FALSO, CIERTO);
    fpe_cierra(FALSO);
    planta_uni_t *pl = ope_GrupoActual;
    struct caso {
        const char *opcion;
        bool servicios;
        std::vector<std::string> lanzados;
        bool aviso;
    } casos[] = {
        {"LIST_ETIQ_ENV:LIST_ETIQUETAS", true, {"lanza ETIQ 13", "dibujos 7"}, false},
        {"LIST_ETIQ_ENV:LIST_ENVOLVENTES", true, {"lanza ENVOL 12"}, false},
        {"LIST_ETIQ_ENV", true, {"lanza ETIQ 13", "dibujos 7", "lanza ENVOL 12"}, false},
        {"LIST_ETIQ_ENV", false, {}, true},
        {"L:ARMVIG", true, {}, false},   // a job without stored frames: told in the run's log
    };
    for (const caso &c : casos) {
        prueba_pv_reinicia();
        if (c.servicios) prueba_pv_registra(resultados());
        s_log.clear();
        testce_inicia();
        ASSERT_TRUE(testce_lee_opcion(c.opcion)) << c.opcion;
        const bool lote = c.opcion == std::string("L:ARMVIG");
        const std::filesystem::path log = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
        if (lote) {
            unidad.pon("VELKTEST", "1");   // information boxes go to the log
            std::filesystem::remove(log);
        }
        std::vector<std::string> cajas = prueba_informes([&] { testce_listados(&pl); });
        if (lote) {
            unidad.quita("VELKTEST");
            EXPECT_NE(UnidadPrueba::lee(log).find("no tiene porticos"), std::string::npos);
        }
        std::vector<std::string> lanzados;
        for (const std::string &l : prueba_pv_registro)
            if (l.rfind("lanza", 0) == 0 || l.rfind("dibujos", 0) == 0) lanzados.push_back(l);
        EXPECT_EQ(lanzados, c.lanzados) << c.opcion;
        EXPECT_EQ(cajas.size(), c.aviso ? 1u : 0u) << c.opcion;
        // the job's lists stay as they were (none); the pass ran on a list
        // of its own, removed with its folder
        for (int16_t prog : {PRG_TRABEX_ENVOLVENTES, PRG_TRABEX_ETIQUETAS}) {
            char sistema[VELK_MAX_PATH];
            vdir_ruta_sistema(prueba_pv_ruta_lista(&vdefObra, prog).c_str(), sistema);
            EXPECT_FALSE(std::filesystem::exists(sistema)) << c.opcion << " " << sistema;
        }
        for (size_t k = 0; k < prueba_pv_carpetas.size(); k += 2) {
            char sistema[VELK_MAX_PATH];
            vdir_ruta_sistema(prueba_pv_carpetas[k].c_str(), sistema);
            EXPECT_NE(prueba_pv_carpetas[k].find("SELPORT"), std::string::npos) << prueba_pv_carpetas[k];
            EXPECT_FALSE(std::filesystem::exists(sistema)) << sistema;
        }
        const auto entradas = std::count_if(c.lanzados.begin(), c.lanzados.end(),
                                            [](const std::string &l) { return l.rfind("lanza", 0) == 0; });
        EXPECT_EQ(prueba_pv_carpetas.size(), 2u * (size_t)entradas) << c.opcion;
        if (c.opcion == std::string("LIST_ETIQ_ENV:LIST_ENVOLVENTES")) {
            EXPECT_EQ(std::count(s_log.begin(), s_log.end(), std::string("envolvente 1 portico 21 elementos 9")), 1);
        }
    }
    testce_inicia();
}

}  // namespace

namespace {

// A chosen beam line whose alignment is no longer in its group is reported
// and left out of its sheet; the others are drawn, the files still opened
// on the first drawing and closed after the last.
TEST_F(Selport, AlineacionQueYaNoEstaSeDejaFuera)
{
    alineaciones(1, 2);
    selport_servicios_t s = resultados();
    selport_registra_servicios(&s);
    fpe_abre(&vdefObra, "wb", FALSO, CIERTO);
    fpe_cierra(FALSO);
    pl_envol_vigas_t env{};
    env.divEscala = SELPORT_ESCALA_ENVOLVENTES;
    selport_inicia_grupos(&env.grupos, grupos());
    std::vector<uint16_t> lista = {2, 5};   // 5: not in the group any more
    selport_ninguno(&env.grupos.seleccion_en_grupo[1]);
    env.grupos.seleccion_en_grupo[1].tipo_seleccion = SEL_GRUPO_VARIOS;
    env.grupos.seleccion_en_grupo[1].nElementos = 2;
    env.grupos.seleccion_en_grupo[1].elementos = static_cast<uint16_t *>(mem_calloc(2, sizeof(uint16_t)));
    memcpy(env.grupos.seleccion_en_grupo[1].elementos, lista.data(), 2 * sizeof(uint16_t));
    const auto informes = prueba_informes([&] {
        for (int16_t i = 0; i < 2; i++) {
            vplan_salida_t *sal = prueba_pv::abre_dibujo();
            envplano_dibuja_envolventes_portico(&env, 1, i, i == 0, i == 1);
            prueba_pv::cierra_dibujo(sal);
        }
    });
    EXPECT_EQ(informes.size(), 1u);
    EXPECT_EQ(s_log, (std::vector<std::string>{"envolvente 2 portico 12 elementos 9"}));
    selport_libera_grupos(&env.grupos);
}

}  // namespace

namespace {

// The bytes of the job's lists for one choice of each kind: envelopes with
// the foundation left out, two beam lines of group 1 in picking order and
// every beam line of group 2; labels per floor with a header.  A new list
// holds the plan alone, kind 18 or 19, drawn with the cosmetics and without
// a legend box.
TEST_F(Selport, ListasGuardadasByteAByte)
{
    prueba_pv_registra();
    uint16_t dos[] = {4, 2};
    seleccion_grupo_t grupos[3] = {{0, SEL_GRUPO_NINGUNO, 0, nullptr},
                                      {1, SEL_GRUPO_VARIOS, 2, dos},
                                      {1, SEL_GRUPO_TODOS, 3, nullptr}};
    plano_t env{};
    env.tipo = PLANO_ENVOL_VIGAS;
    env.u.pl_envol_vigas.divEscala = 50;
    env.u.pl_envol_vigas.grupos = {3, grupos};
    env.u.pl_envol_vigas.tamanyoVertical = 180;
    env.u.pl_envol_vigas.dibujarMomentos = env.u.pl_envol_vigas.dibujarTorsores = CIERTO;
    env.u.pl_envol_vigas.porcentajeMomentos = 60, env.u.pl_envol_vigas.porcentajeCortantes = 0;
    plano_t etq{};
    etq.tipo = PLANO_ETIQ_VIGAS;
    etq.u.pl_etiq_vigas.divEscala = 75;
    etq.u.pl_etiq_vigas.grupos = {3, grupos};
    etq.u.pl_etiq_vigas.por_plantas = 1;
    char cabecera[] = "Viga tipo";
    etq.u.pl_etiq_vigas.cabeceraEtiqueta = cabecera;
    struct caso_t {
        const plano_t *plano;
        int16_t prog;
        const char *bytes;
    } casos[] = {
        {&env, PRG_TRABEX_ENVOLVENTES,
         "42\t; Version\r\n"
         "1\t; Numero de planos\r\n"
         "18, 0\t; Tipo de plano y Periferico\r\n"
         "0\t; Numero de detalles\r\n"
         "dibujar\r\n"
         "sin_cuadro\r\n"
         "con_cosmetica\r\n"
         "50\t; Divisor de la escala horizontal\r\n"
         "3\t\r\n"
         "sin_seleccion\r\n"
         "1\t0\t\r\n"
         "con_seleccion\r\n"
         "2\t2\t\r\n"
         "4\t2\t\r\n"
         "con_seleccion\r\n"
         "0\t3\t\r\n"
         "\r\n"
         "180\t; Tama\xF1" "o vertical (mm.)\r\n"
         "con_momentos\r\n"
         "sin_cortantes\r\n"
         "con_torsores\r\n"
         "60, 0\t; Porcentaje de papel: momentos, cortantes, (resto para torsores)\r\n"
         "1\t; Numero de Cajetines\r\n"
         "0\t; Periferico\r\n"
         "N\t; Sin cajetin\r\n"
         "0\t; Numero de Campos en Cajetines\r\n"},
        {&etq, PRG_TRABEX_ETIQUETAS,
         "42\t; Version\r\n"
         "1\t; Numero de planos\r\n"
         "19, 0\t; Tipo de plano y Periferico\r\n"
         "0\t; Numero de detalles\r\n"
         "dibujar\r\n"
         "sin_cuadro\r\n"
         "con_cosmetica\r\n"
         "75\t; Divisor de la escala horizontal\r\n"
         "3\t\r\n"
         "sin_seleccion\r\n"
         "1\t0\t\r\n"
         "con_seleccion\r\n"
         "2\t2\t\r\n"
         "4\t2\t\r\n"
         "con_seleccion\r\n"
         "0\t3\t\r\n"
         "\r\n"
         "por_plantas\r\n"
         "Viga tipo\r\n"
         "1\t; Numero de Cajetines\r\n"
         "0\t; Periferico\r\n"
         "N\t; Sin cajetin\r\n"
         "0\t; Numero de Campos en Cajetines\r\n"},
    };
    for (const caso_t &c : casos) {
        ASSERT_TRUE(prueba_pv_guarda(*c.plano, c.prog, &vdefObra)) << c.prog;
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema(prueba_pv_ruta_lista(&vdefObra, c.prog).c_str(), sistema);
        std::ifstream f(sistema, std::ios::binary);
        const std::string leido((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_EQ(leido, c.bytes) << c.prog;
    }
}

// With the plan-type file but without the composition run, an accepted
// choice is still written; the run answers "not available" once.
TEST_F(Selport, SinComposicionLaEleccionSeGuarda)
{
    alineaciones(2, 3);
    prueba_pv_registra(resultados());
    selport_servicios_t s = *selport_servicios();
    s.impr_lanza_planos = nullptr;
    selport_registra_servicios(&s);
    std::string t;
    auto lee_caja = [&t] {
        qdlog d = dlg_GetDlogPtr();
        for (qitem it = d != nullptr ? d->primerItem : nullptr; it != nullptr; it = it->siguiente) {
            const char *x = di_TextoDeItem(it);
            if (x != nullptr) t += std::string(x) + "\n";
        }
        dlg_TerminaDlog(1);
    };
    EXPECT_EQ(con_dialogo({acepta, lee_caja, lee_caja}, PRG_TRABEX_ENVOLVENTES), -1);
    EXPECT_EQ(prueba_pv_escrituras, 1);
    EXPECT_TRUE(prueba_pv_registro.empty());
    const size_t p = t.find("no disponible");
    EXPECT_NE(p, std::string::npos) << t;
    EXPECT_EQ(t.find("no disponible", p + 1), std::string::npos) << t;
    // read back as written: group 2 every beam line
    tipo_plano_t leido{};
    EXPECT_TRUE(selport_lee(&leido, PRG_TRABEX_ENVOLVENTES, &vdefObra));
    EXPECT_EQ(leido.lista->u.pl_envol_vigas.grupos.seleccion_en_grupo[2].tipo_seleccion, SEL_GRUPO_TODOS);
    EXPECT_EQ(leido.lista->u.pl_envol_vigas.grupos.seleccion_en_grupo[2].nElementos, 3);
    selport_libera_tipo_plano(&leido);
}

}  // namespace
