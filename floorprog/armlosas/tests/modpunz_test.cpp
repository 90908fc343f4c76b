// Tests of the punching reinforcement changes on a fixture job whose solid
// slab holds three items in the job's punching file: the stored bytes
// after each change (only the diameter bytes of the changed bars move), the
// run change keeping its empty position, the nearest empty position of
// another item filled, new lines (open, short, closed) and a single bar on
// a waffle panel's rib, a line point refused with its warning, a foundation
// slab with its own punching steel refused, and the copy of the punching
// file taken before the first change.
#include "modpunz.h"

#include <gtest/gtest.h>

#include "../../../dialog/tests/prueba_guion.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "entestad.h"
#include "fpunz.h"
#include "modarml.h"
#include "obra.h"
#include "bucledlg.h"
#include "cadena.h"
#include "ddi.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tabrec.h"
#include "textuni.h"
#include "panyo.h"
#include "planta.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta_armado.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkmsg.h"

namespace {

struct Barra {
    float x, y;
    int fi;
    bool operator==(const Barra &o) const { return x == o.x && y == o.y && fi == o.fi; }
};
using Item = std::vector<Barra>;

// Slab 1: a run 2, empty, 2, 2 and a bar 4; a line that is not
// reinforcement; a short item with an empty position in the middle.
const std::vector<Item> ITEMS = {
    {{1.0f, 1.0f, 2}, {1.2f, 1.0f, 254}, {1.4f, 1.0f, 2}, {1.6f, 1.0f, 2}, {1.8f, 1.0f, 4}},
    {{1.0f, 3.0f, 255}, {1.2f, 3.0f, 255}},
    {{2.0f, 4.0f, 2}, {2.2f, 4.0f, 254}, {2.4f, 4.0f, 2}},
};
// Byte offsets of the diameter of item i's bar j in the fixture file: the
// header (22), the slab data (6), then each item's node and its bars.
size_t diametro_en(size_t i, size_t j)
{
    size_t pos = 28;
    for (size_t k = 0; k < i; k++) pos += 14 * (1 + ITEMS[k].size());
    return pos + 14 * (1 + j) + 8;
}

class Punzonamiento : public PruebaPlantaArmado {
protected:
    pantalla_planta_t pantalla_;
    void *viguetas_ = nullptr;
    std::string ruta_;
    void SetUp() override
    {
        PruebaPlantaArmado::SetUp();
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
        abre_pantalla(&pantalla_);
        losa_con_malla();
        if (pa_->num_recs == 0) pa_rehace_recs(pa_, pl_);
        viguetas_ = pa_->alineaciones_viguetas;
        pa_asigna_lo_id_losa(1, pa_);
        vdir_crea_directorios_de_fichero("/OBRAS/PRUEBA.RES/X");
        vdir_crea_directorios_de_fichero("/OBRAS/PRUEBA.TMP/X");
        char *r = fpunz_nombre_fichero(vdefObra.nombre, FALSO);
        ruta_ = r;
        cad_libera(r);
        int n = 1;
        ASSERT_TRUE(fpunz_abre_fichero(vdefObra.nombre, &n, 'E'));
        int g = 0;
        ASSERT_TRUE(fpunz_selecciona_losa(1, 'E', &g));
        for (size_t i = 0; i < ITEMS.size(); i++) {
            ASSERT_TRUE(fpunz_nuevo_grupo((int)i + 1));
            for (const Barra &b : ITEMS[i]) ASSERT_TRUE(fpunz_anyade_elemento((int)i + 1, b.fi, b.x, b.y));
        }
        fpunz_cierra_fichero();
        vdefCambiosArmLos = 0;
        mp_reinicia();
        plat_caja_reinicia();
    }
    void TearDown() override
    {
        mal_borra_copias(pl_);
        mp_reinicia();
        pa_->tipo_panyo = PANYO_LOSA;
        pa_asigna_lo_id_losa(0, pa_);
        pa_->alineaciones_viguetas = viguetas_;
        pantalla_planta_cierra(&pantalla_);
        PruebaPlantaArmado::TearDown();
    }
    std::vector<uint8_t> bytes() const
    {
        std::vector<uint8_t> b;
        FILE *f = lc_fopen_sin_control(ruta_.c_str(), "rb");
        if (f == nullptr) return b;
        for (int c; (c = fgetc(f)) != EOF;) b.push_back((uint8_t)c);
        fclose(f);
        return b;
    }
    std::vector<Item> items() const
    {
        std::vector<Item> r;
        int n = 0, g = 0;
        if (!fpunz_abre_fichero(vdefObra.nombre, &n, 'L')) return r;
        if (fpunz_selecciona_losa(1, 'L', &g))
            for (int k = 1; k <= g; k++) {
                fpunz_elemento_t *l = nullptr;
                int num = 0;
                Item it;
                if (fpunz_lee_elementos(nullptr, k, &l, &num, nullptr))
                    for (fpunz_elemento_t *e = l; e != nullptr; e = e->sig) it.push_back({e->x, e->y, e->indDiam});
                fpunz_libera_elementos(l);
                r.push_back(it);
            }
        fpunz_cierra_fichero();
        return r;
    }
    // The modal dialogs f runs, each cancelled.
    static int dialogos(const std::function<void()> &f)
    {
        static int s_vistos;
        s_vistos = 0;
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (int i = 0; i < 4; i++)
            guion.paso([] {
                if (dlg_GetDlogPtr() == nullptr) return;
                s_vistos++;
                dlg_TerminaDlog(0);
            });
        f();
        guion.quita();
        return s_vistos;
    }
    BOOL clic(uint8_t opcion, double x, double y)
    {
        mp_pon_opcion(opcion, 3, 30);
        const punto_t p = {x, y};
        return mp_cambia_en_punto(&p, pl_);
    }
};

// Options 1 to 5 at a click, each on a fresh fixture file: which diameter
// bytes change (all others stay as they were), and the beep.
TEST_F(Punzonamiento, CambiosDeBarrasYTramos)
{
    const std::vector<uint8_t> original = bytes();
    struct caso {
        uint8_t opcion;
        double x, y;
        std::vector<std::pair<size_t, size_t>> cambiadas;   // (item, bar)
        int codigo;
    } casos[] = {
        {MP_CAMBIA_BARRA, 1.61, 1.02, {{0, 3}}, 3},
        {MP_CAMBIA_TRAMO, 1.41, 1.0, {{0, 0}, {0, 2}, {0, 3}}, 3},   // the empty position stays empty
        {MP_BORRA_BARRA, 1.79, 1.0, {{0, 4}}, 254},
        {MP_BORRA_TRAMO, 2.41, 4.0, {{2, 0}, {2, 2}}, 254},
        {MP_RELLENA_VACIA, 2.1, 3.8, {{2, 1}}, 3},   // nearer than item 1's empty position
        {MP_RELLENA_VACIA, 1.3, 1.3, {{0, 1}}, 3},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.opcion);
        FILE *f = lc_fopen_sin_control(ruta_.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(original.data(), 1, original.size(), f);
        fclose(f);
        plat_caja_reinicia();
        ASSERT_TRUE(clic(c.opcion, c.x, c.y));
        EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_SIMPLE);
        std::vector<uint8_t> esperado = original;
        for (auto [i, j] : c.cambiadas) esperado[diametro_en(i, j)] = (uint8_t)c.codigo;
        EXPECT_EQ(bytes(), esperado);
    }
    EXPECT_EQ(vdefCambiosArmLos, 2);
}

// The nearest point a line point: the warning, no change, the information
// beep; a click outside every slab panel beeps and changes nothing.
TEST_F(Punzonamiento, PuntoDeLineaYFueraDeLosa)
{
    const std::vector<uint8_t> antes = bytes();
    EXPECT_EQ(dialogos([&] { EXPECT_FALSE(clic(MP_CAMBIA_BARRA, 1.1, 3.0)); }), 1);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    plat_caja_reinicia();
    EXPECT_FALSE(clic(MP_CAMBIA_BARRA, 20.0, 20.0));
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    EXPECT_EQ(bytes(), antes);
}

// A foundation slab whose punching steel is not the other slabs' is not
// changed; with the same steel it is.
TEST_F(Punzonamiento, LosaDeCimentacionConOtroAcero)
{
    pa_->tipo_panyo = PANYO_LOSA_CIMENTACION;
    const std::vector<uint8_t> antes = bytes();
    const uint16_t igual = vdefObra.acero_punzonamiento.indice;
    vdefObra.acero_punzonamiento_cimentacion.indice = (uint16_t)(igual + 1);
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(clic(MP_CAMBIA_BARRA, 1.0, 1.0)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("distinta para cimentacion"), std::string::npos) << cajas[0];
    EXPECT_EQ(bytes(), antes);
    vdefObra.acero_punzonamiento_cimentacion.indice = igual;
    EXPECT_TRUE(clic(MP_CAMBIA_BARRA, 1.0, 1.0));
    EXPECT_EQ(bytes()[diametro_en(0, 0)], 3);
}

// New items after the three of the slab: the bars of an open 1.0 m line at
// 30 cm (5 at 0.25 m), a 0.1 m line (its two ends), a closed square (all
// round, the last bar on the first point), and a single bar.
TEST_F(Punzonamiento, LineasNuevas)
{
    EXPECT_EQ(mp_num_barras_linea(1.0, 0.30), 5);
    EXPECT_EQ(mp_num_barras_linea(0.1, 0.30), 2);
    EXPECT_EQ(mp_num_barras_linea(0.6, 0.20), 4);   // an exact multiple: no extra bar
    mp_pon_opcion(MP_NUEVA_LINEA, 1, 30);
    const size_t largo = bytes().size();
    const punto_t abierta[] = {{0.5, 0.5}, {1.5, 0.5}};
    ASSERT_TRUE(mp_crea_linea(pa_, abierta, 2, FALSO, FALSO, pl_));
    EXPECT_EQ(bytes().size(), largo + 14 * 6);   // one item node and five bars appended
    std::vector<Item> l = items();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[3], (Item{{0.5f, 0.5f, 1}, {0.75f, 0.5f, 1}, {1.0f, 0.5f, 1}, {1.25f, 0.5f, 1}, {1.5f, 0.5f, 1}}));
    for (size_t i = 0; i < 3; i++) EXPECT_EQ(l[i].size(), ITEMS[i].size());

    const punto_t corta[] = {{0.5, 2.0}, {0.6, 2.0}};
    ASSERT_TRUE(mp_crea_linea(pa_, corta, 2, FALSO, FALSO, pl_));
    const punto_t cuadrado[] = {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}};
    ASSERT_TRUE(mp_crea_linea(pa_, cuadrado, 4, CIERTO, FALSO, pl_));
    const punto_t suelta[] = {{2.0, 2.0}};
    ASSERT_TRUE(mp_crea_linea(pa_, suelta, 1, FALSO, CIERTO, pl_));
    l = items();
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[4], (Item{{0.5f, 2.0f, 1}, {0.6f, 2.0f, 1}}));
    ASSERT_EQ(l[5].size(), 15u);   // 4 m at 30 cm: ceil(13.33) + 1, at 4/14 m
    EXPECT_EQ(l[5].front(), l[5].back());
    EXPECT_FLOAT_EQ(l[5][1].x, (float)(0.5 + 4.0 / 14));
    EXPECT_EQ(l[6], (Item{{2.0f, 2.0f, 1}}));
    EXPECT_EQ(vdefCambiosArmLos, 2);
    EXPECT_EQ(mal_num_copias(), 1);   // the punching file, once
}

// On a waffle panel a single bar goes to the foot of the click on the
// nearer rib, and a line's two points onto the rib through the first one.
TEST_F(Punzonamiento, BarraSobreElNervioDeUnaReticular)
{
    pa_->tipo_panyo = PANYO_RETICULAR;
    pa_->reticula[0] = pa_->reticula[1] = 800;
    pa_->angulo = 0;
    pa_->punto = punto_t{0, 0};
    mp_pon_opcion(MP_BARRAS_SUELTAS, 1, 30);
    const punto_t suelta[] = {{1.5, 2.35}};   // 0.10 from the rib x = 1.6, 0.05 from y = 2.4
    ASSERT_TRUE(mp_crea_linea(pa_, suelta, 1, FALSO, CIERTO, pl_));
    mp_pon_opcion(MP_NUEVA_LINEA, 1, 30);
    const punto_t linea[] = {{1.58, 0.3}, {1.7, 1.3}};   // along the rib x = 1.6
    ASSERT_TRUE(mp_crea_linea(pa_, linea, 2, FALSO, FALSO, pl_));
    const std::vector<Item> l = items();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[3], (Item{{1.5f, 2.4f, 1}}));
    ASSERT_EQ(l[4].size(), 5u);
    for (const Barra &b : l[4]) EXPECT_FLOAT_EQ(b.x, 1.6f);
    EXPECT_FLOAT_EQ(l[4].back().y, 1.3f);
}

// The entry of a line through the events: clicks too near the previous
// point beep and are not taken, the second key ends the line; a polygon
// asks whether to close it.  The first event with no option asks for one,
// and the second key clears the option.
TEST_F(Punzonamiento, EntradaPorEventos)
{
    static punto_t s_p;
    ente_shell_t sh = {};
    sh.zona_pulsacion = [] { return (int16_t)ENTE_ZONA_DIBUJO; };
    sh.punto_pulsacion = [](punto_t *p) { *p = s_p; };
    ente_registra(&sh);
    mp_pon_opcion(MP_NUEVA_LINEA, 1, 30);
    auto evento = [&](char tecla, double x, double y) {
        s_p = punto_t{x, y};
        return mp_evento(tecla, 0, pl_);
    };
    EXPECT_EQ(evento('1', 0.5, 0.5), 1);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_SIMPLE);
    EXPECT_EQ(evento('0', 1.0, 0.6), 1);   // the rubber band
    EXPECT_EQ(evento('1', 0.55, 0.5), 1);  // too near
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    EXPECT_EQ(evento('1', 1.5, 0.5), 1);
    EXPECT_EQ(evento('1', 1.5, 1.5), 1);
    // a polygon of three points: the question, answered no
    EXPECT_EQ(dialogos([&] { EXPECT_EQ(evento('2', 1.5, 1.5), 1); }), 1);
    std::vector<Item> l = items();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[3].size(), 8u);   // 2 m at 30 cm
    EXPECT_EQ(l[3].back(), (Barra{1.5f, 1.5f, 1}));
    EXPECT_EQ(mp_opcion(), MP_NUEVA_LINEA);
    EXPECT_EQ(mp_evento('0', -1, pl_), -1);
    EXPECT_EQ(mp_opcion(), MP_NINGUNA);

    mp_pon_opcion(MP_CAMBIA_BARRA, 3, 30);
    EXPECT_EQ(evento('1', 1.0, 1.0), 1);
    EXPECT_EQ(items()[0][0].fi, 3);
    EXPECT_EQ(evento('2', 1.0, 1.0), 1);
    EXPECT_EQ(mp_opcion(), MP_NINGUNA);
    ente_registra(nullptr);
}

// The first event asks for the option: a box of seven options, then for
// options that lay a diameter the diameter dialog; option 3 (delete a bar)
// asks for no diameter, and a cancelled box chooses nothing.
TEST_F(Punzonamiento, CajaDeOpcionesYDiametro)
{
    res_AbreRecursos(ENTORNO_RECURSOS, 1);
    res_InicRecursos(DDI_RECURSOS, 1);
    const tabla_armado_t *t = ddi_tabla(&vdefObra, FALSO);
    ASSERT_NE(t, nullptr);
    ASSERT_GE(t->diametros.numDiams, 2);
    struct caso {
        int16_t boton;        // the box's answer: option k is 1 + its index, 0 cancel
        bool diametro;        // the diameter dialog follows
        int resultado;
        uint8_t opcion;
    } casos[] = {{1, true, 1, MP_CAMBIA_BARRA}, {3, false, 1, MP_BORRA_BARRA}, {0, false, 0, MP_NINGUNA},
                 {6, true, 1, MP_NUEVA_LINEA}};
    for (const caso &c : casos) {
        SCOPED_TRACE(c.boton);
        mp_pon_opcion(MP_NINGUNA, 255, 10);
        static int16_t s_boton;
        static int s_dialogos;
        s_boton = c.boton, s_dialogos = 0;
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (int i = 0; i < 8; i++)
            guion.paso([] {
                qdlog d = dlg_GetDlogPtr();
                if (d == nullptr) return;
                qitem pop = dlg_GetItem(d, 4);
                if (pop != nullptr && pop->tipo == _PopUpItem) {   // the diameter dialog
                    s_dialogos++;
                    pop_SetSeleccion(d, 4, 1);   // the table's second diameter
                    dlg_TerminaDlog(1);
                } else {   // the option box: the option's button pressed
                    s_dialogos++;
                    if (s_boton == 0) {
                        dlg_TerminaDlog(0);
                        return;
                    }
                    // the options' buttons in their order (the box's own button after them)
                    std::vector<qitem> opciones;
                    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
                        if (it->tipo == _Boton) opciones.push_back(it);
                    if ((size_t)s_boton > opciones.size()) return;
                    qitem it = opciones[(size_t)s_boton - 1];
                    if (it->func != nullptr) it->func(d, it, nullptr);   // as its press
                    else GuionPrueba::clic_item(it);
                }
            });
        EXPECT_EQ(mp_evento('0', 0, pl_), c.resultado);
        guion.quita();
        EXPECT_EQ(mp_opcion(), c.opcion);
        EXPECT_EQ(s_dialogos, c.diametro ? 2 : 1);
        if (c.diametro) {
            EXPECT_EQ(mp_diametro(), t->diametros.indDiam[1]);
        }
    }
    res_ReiniciaModulo();
}

}  // namespace
