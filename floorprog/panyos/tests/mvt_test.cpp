// Tests of the joist moments: the grouping of a one-way panel's joists into
// moment zones over a table of moment rows, the label positions kept across
// a new grouping, and the four menu rows driven by events on the panel
// editing's test job: a zone's label moved, the value given by a fence and
// taken from a joist, the options dialog's redraws, every change one undo
// step that gives the floor back.
#include "mvt.h"
#include "velkconf.h"

#include <cmath>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "momento.h"
#include "plat_caja.h"
#include "pmom.h"
#include "prueba_informes.h"
#include "prueba_panyos_obra.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "vigueta.h"

namespace {

// A joist of the fixture's panel: its moment, its kind (0 plain, 2 a
// companion, 6 the first of a double joist) and its line.
struct vt_prueba_t {
    int16_t momento;
    char tipo = 0;
    double x = -1, y0 = 0.05, y1 = 4.95;   // x -1: the next place along the panel
};

class MomentosViguetas : public PanyosObra {
protected:
    void SetUp() override
    {
        PanyosObra::SetUp();
        mvt_reinicia();
        def_asigna_tolerancia_momentos(20);
        def_asigna_momento_medio(0);
        def_asigna_momentos_por_tipo(0);
        def_asigna_ver_momentos(1);
        plat_caja_reinicia();
    }
    void TearDown() override
    {
        mvt_reinicia();
        PanyosObra::TearDown();
    }

    // The joists of the left panel replaced by these, 0.25 m apart from x = 0.2.
    void pon_viguetas(const std::vector<vt_prueba_t> &v)
    {
        pa_libera_momentos(izquierda);
        lista_t *l = pa_viguetas(izquierda);
        if (l == NULL) {
            izquierda->viguetas = l_crear();
            l = izquierda->viguetas;
        }
        while (!l_vacia(l)) vt_libera(l_extraer_cabeza(l));
        double x = 0.2;
        for (const vt_prueba_t &t : v) {
            const double xx = t.x >= 0 ? t.x : x;
            vigueta_t *vt = vt_crea(p_crea(xx, t.y0), p_crea(xx, t.y1), t.tipo);
            vt_asigna_momento(t.momento, vt);
            l_insertar_cola(vt, l);
            x = xx + 0.25;
        }
    }
    // One field of every zone record of the panel.
    template <typename F>
    static std::vector<int> de_zonas(panyo_t *pa, F campo)
    {
        std::vector<int> r;
        for (uint16_t i = 0; i < pa_num_momentos(pa); i++) r.push_back(campo(pa_momento(i, pa)));
        return r;
    }
    static std::vector<int> ultimas(panyo_t *pa) { return de_zonas(pa, mom_vigueta); }
    static std::vector<int> valores(panyo_t *pa) { return de_zonas(pa, mom_valor); }
    static std::vector<int> posiciones(panyo_t *pa) { return de_zonas(pa, mom_semiseparacion); }
    static std::vector<int> momentos(panyo_t *pa)
    {
        std::vector<int> r;
        lista_t *l = pa_viguetas(pa);
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
            r.push_back(vt_momento((vigueta_t *)l_dato(n)));
        return r;
    }
    // x of the joist of number n (1-based) as pon_viguetas lays them.
    static double x_de(int n) { return 0.2 + 0.25 * (n - 1); }
    static int fila(char tecla, double x, double y, int (*f)(char, int, void *), int numero,
                    int16_t zona = ENTE_ZONA_DIBUJO)
    {
        s_prueba_pa_zona = zona;
        s_prueba_pa_punto = {x, y};
        return f(tecla, numero, ope_GrupoActual);
    }
    void opciones();
    static size_t etiquetas_dibujadas()
    {
        size_t n = 0;
        for (const std::string &s : prueba_pa_llamadas) n += s.rfind("pmom_rotula_viguetas", 0) == 0;
        return n;
    }
};

std::vector<vt_prueba_t> fila_de(std::initializer_list<int16_t> m)
{
    std::vector<vt_prueba_t> r;
    for (int16_t v : m) r.push_back({v});
    return r;
}

TEST_F(MomentosViguetas, AgrupaLasViguetasEnZonas)
{
    const std::vector<vt_prueba_t> enLinea = {{10}, {10}, {10, 0, 0.7, 0.05, 2.4}, {10, 0, 0.7, 2.6, 4.95}, {10, 0, 0.95}, {10}};
    struct caso_t {
        const char *nombre;
        std::vector<vt_prueba_t> viguetas;
        uint8_t medio;
        std::vector<int> ultimas, valores;
    } casos[] = {
        {"maximo", fila_de({10, 10, 11, 10, 30, 31, 30, 10, 10, 10}), 0, {4, 7, 10}, {11, 31, 10}},
        {"medio", fila_de({10, 10, 11, 10, 30, 31, 30, 10, 10, 10}), 1, {4, 7, 10}, {10, 30, 10}},
        {"ceros aparte", fila_de({0, 0, 0, 10, 10, 10}), 0, {3, 6}, {0, 10}},
        {"el tope aparte", fila_de({10, 10, 32767, 32767, 10, 10}), 0, {2, 4, 6}, {10, 32767, 10}},
        {"una sola al principio", fila_de({5, 30, 30, 30}), 0, {4}, {30}},
        {"viguetas en linea", enLinea, 0, {2, 3, 4, 6}, {10, 10, 10, 10}},
        // a double joist carries twice the moment of a single one
        {"dobles", {{20, 6}, {0, 2}, {20, 6}, {0, 2}, {10}, {10}}, 0, {4, 6}, {10, 10}},
        {"una vigueta", fila_de({10}), 0, {}, {}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        def_asigna_momento_medio(c.medio);
        pon_viguetas(c.viguetas);
        mvt_agrupa_panyo(izquierda, ope_GrupoActual);
        EXPECT_EQ(ultimas(izquierda), c.ultimas);
        EXPECT_EQ(valores(izquierda), c.valores);
        if (!c.ultimas.empty()) {
            EXPECT_EQ(pa_variante_momentos(izquierda), 1);
        }
    }
}

TEST_F(MomentosViguetas, LasPosicionesDeLasEtiquetasSiguenALasAntiguas)
{
    pon_viguetas(fila_de({10, 10, 11, 10, 30, 31, 30, 10, 10, 10}));
    mvt_agrupa_panyo(izquierda, ope_GrupoActual);
    EXPECT_EQ(posiciones(izquierda), (std::vector<int>{2, 1, 1}));   // half of each count
    mom_asigna_semiseparacion(4, pa_momento(0, izquierda));           // at the end of its 4 joists
    mvt_agrupa_panyo(izquierda, ope_GrupoActual);
    EXPECT_EQ(posiciones(izquierda), (std::vector<int>{4, 1, 1}));

    // A new zone of one joist where the old zone had none: reported, the
    // label at half its count.
    pon_viguetas(fila_de({10, 10, 10, 30, 30, 30, 60}));
    mvt_agrupa_panyo(izquierda, ope_GrupoActual);
    ASSERT_EQ(ultimas(izquierda), (std::vector<int>{3, 6, 7}));
    pa_momento(1, izquierda)->nvigueta = 7;   // old counts 3, 4, 0
    std::vector<std::string> cajas = prueba_informes([&] { mvt_agrupa_panyo(izquierda, ope_GrupoActual); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("nMos > 0"), std::string::npos);
    EXPECT_EQ(posiciones(izquierda), (std::vector<int>{1, 0, 0}));
}

TEST_F(MomentosViguetas, ZonaYPosicionDeUnaPulsacion)
{
    pon_viguetas(fila_de({10, 10, 11, 10, 30, 31, 30, 10, 10, 10}));
    mvt_agrupa_panyo(izquierda, ope_GrupoActual);
    struct caso_t {
        double x;
        int16_t zona, pos;
    } casos[] = {
        {x_de(1) - 0.05, 0, 0},   // before the first joist
        {x_de(2) + 0.05, 0, 2},   // in the gap after two joists
        {x_de(6) - 0.05, 1, 1},
        {x_de(7) + 0.05, 1, 3},   // past the zone's end: at its last joist
        {x_de(10) + 0.05, 2, 3},
    };
    // The joists run upwards: a pick on their right (larger x) lies on side 1.
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.x);
        int16_t z = -9, p = -9;
        const punto_t q{c.x, 2.0};
        mvt_zona_en_punto(&q, izquierda, &z, &p);
        EXPECT_EQ(z, c.zona);
        EXPECT_EQ(p, c.pos);
    }
}

TEST_F(MomentosViguetas, MueveLaEtiquetaDeUnaZona)
{
    pon_viguetas(fila_de({10, 10, 11, 10, 30, 31, 30, 10, 10, 10}));
    mvt_agrupa_panyo(izquierda, ope_GrupoActual);
    const std::vector<int> antes_pos = posiciones(izquierda);

    // Outside one-way panels with zones: an information beep.
    EXPECT_EQ(fila('1', 4.5, 1.0, mvt_mueve_etiqueta, 13), 0);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    EXPECT_EQ(mvt_panyo_seleccionado(), nullptr);

    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(fila('1', x_de(5) + 0.05, 2.0, mvt_mueve_etiqueta, 13), 1);
    EXPECT_EQ(mvt_panyo_seleccionado(), izquierda);
    fila(0, x_de(7) + 0.05, 2.0, mvt_mueve_etiqueta, 13);   // the cursor past the zone's end
    int16_t z, p;
    mvt_posicion_actual(&z, &p);
    EXPECT_EQ(z, 1);
    EXPECT_EQ(p, 3);
    EXPECT_EQ(fila('1', x_de(7) + 0.05, 2.0, mvt_mueve_etiqueta, 13), 2);
    EXPECT_EQ(posiciones(izquierda), (std::vector<int>{antes_pos[0], 3, antes_pos[2]}));
    EXPECT_EQ(mvt_panyo_seleccionado(), nullptr);
    EXPECT_EQ(unre_texto_UNDO(), texto("#43#"));
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));

    // A panel grouped the other way is passed over without a beep.
    def_asigna_momentos_por_tipo(1);
    const int pitidos = plat_num_pitidos();
    panyo_t *pa = panyo_en(1.0, 2.0);
    EXPECT_EQ(fila('1', x_de(5), 2.0, mvt_mueve_etiqueta, 13), 0);
    EXPECT_EQ(plat_num_pitidos(), pitidos);
    EXPECT_EQ(mvt_panyo_seleccionado(), nullptr);
    EXPECT_NE(pa, nullptr);
}

TEST_F(MomentosViguetas, LaVallaDaElValorALasViguetasQueCruza)
{
    // Joist 4 is the companion of joist 3, a double joist.
    pon_viguetas({{10}, {10}, {10, 6}, {10, 2}, {10}, {10}, {10}, {10}});
    mvt_agrupa_panyo(izquierda, ope_GrupoActual);
    def_asigna_momento_vigueta(25);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(fila('1', x_de(3) - 0.1, 2.5, mvt_asigna_momento, 14), 1);   // the fence starts
    fila(0, x_de(5), 2.5, mvt_asigna_momento, 14);
    fila(0, x_de(6) + 0.1, 2.5, mvt_asigna_momento, 14);
    EXPECT_EQ(fila('1', x_de(6) + 0.1, 2.5, mvt_asigna_momento, 14), 2);
    EXPECT_EQ(momentos(izquierda), (std::vector<int>{10, 10, 25, 10, 25, 25, 10, 10}));
    EXPECT_EQ(pa_num_momentos(izquierda), 0);   // the zones are dropped
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_SIMPLE);
    EXPECT_EQ(unre_texto_UNDO(), texto("#44#"));
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));

    // A fence that crosses no joist beeps and gives nothing.
    panyo_t *pa = panyo_en(1.0, 2.0);
    ASSERT_NE(pa, nullptr);
    const std::vector<int> ahora = momentos(pa);
    fila('1', x_de(1) + 0.05, 1.0, mvt_asigna_momento, 14);
    fila(0, x_de(1) + 0.1, 3.0, mvt_asigna_momento, 14);
    EXPECT_EQ(fila('1', x_de(1) + 0.1, 3.0, mvt_asigna_momento, 14), 1);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_EXCLAMACION);
    EXPECT_EQ(momentos(pa), ahora);
}

TEST_F(MomentosViguetas, ElValorSeTomaDeUnaVigueta)
{
    pon_viguetas({{10}, {40, 6}, {40, 2}, {10}});
    def_asigna_momento_vigueta(0);
    EXPECT_EQ(fila('2', 1.0, 2.0, mvt_asigna_momento, 14), 1);   // the end button: take a value
    EXPECT_TRUE(mvt_tomando_valor());
    EXPECT_EQ(fila('1', x_de(3), 2.0, mvt_asigna_momento, 14), 0);   // a companion: a beep
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    EXPECT_TRUE(mvt_tomando_valor());
    EXPECT_EQ(fila('1', x_de(2), 2.0, mvt_asigna_momento, 14), 0);
    EXPECT_FALSE(mvt_tomando_valor());
    EXPECT_EQ(def_momento_vigueta(), 40);
    // A pick on a panel that is not one-way is ignored.
    fila('2', 1.0, 2.0, mvt_asigna_momento, 14);
    EXPECT_EQ(fila('1', 4.5, 1.0, mvt_asigna_momento, 14), 0);
    EXPECT_TRUE(mvt_tomando_valor());
}

// In the second unit system a moment is shown as a tenth of its value in
// that system's units (stored 100 shows 98) and a typed one is taken back
// the same way (98 stores 100); the first system shows what is stored.
TEST_F(MomentosViguetas, ElMomentoSeMuestraEnLasUnidadesDelUsuario)
{
    const int32_t sistema = Internacional.sistema_unidades;
    for (auto [s, mostrado] : {std::pair{1, 100}, {2, 98}}) {
        SCOPED_TRACE(s);
        Internacional.sistema_unidades = s;
        pon_viguetas({{10}, {100}, {10}, {10}});
        def_asigna_momento_vigueta(0);
        fila('2', 1.0, 2.0, mvt_asigna_momento, 14);
        fila('1', x_de(2), 2.0, mvt_asigna_momento, 14);
        EXPECT_EQ(def_momento_vigueta(), mostrado);
        fila('1', x_de(3) - 0.1, 2.5, mvt_asigna_momento, 14);
        fila(0, x_de(3) + 0.1, 2.5, mvt_asigna_momento, 14);
        EXPECT_EQ(fila('1', x_de(3) + 0.1, 2.5, mvt_asigna_momento, 14), 2);
        EXPECT_EQ(momentos(izquierda), (std::vector<int>{10, 100, 100, 10}));
    }
    Internacional.sistema_unidades = sistema;
}

TEST_F(MomentosViguetas, AgruparEsUnPasoDeDeshacer)
{
    pon_viguetas(fila_de({10, 10, 11, 10, 30, 31, 30, 10, 10, 10}));
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    prueba_pa_llamadas.clear();
    EXPECT_EQ(mvt_agrupa_momentos('0', 16, ope_GrupoActual), -1);
    EXPECT_EQ(ultimas(izquierda), (std::vector<int>{4, 7, 10}));
    EXPECT_EQ(etiquetas_dibujadas(), 2u);   // off and on again, one one-way panel
    EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
    EXPECT_EQ(unre_texto_UNDO(), texto("#46#"));
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
}

TEST_F(MomentosViguetas, ElDialogoDeOpcionesRedibujaSoloLoQueCambia)
{
    con_dialogo({}, [this] {
        opciones();
        return 0;
    });
}

// The dialog's items filled from the options, changed and accepted.
void MomentosViguetas::opciones()
{
    def_asigna_momento_vigueta(120);
    def_asigna_estilo_etiqueta_1(3);
    struct caso_t {
        const char *nombre;
        int16_t item;        // the radio or check pressed
        size_t etiquetas;    // labels drawn (off and on for the one one-way panel)
    } casos[] = {
        {"medio solo", 5, 0}, {"por tipo", 3, 2}, {"otro estilo", 9, 2},
        {"sin momentos", 1, 1},   // taken off, not drawn again: both switches are off now
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        def_asigna_momento_medio(0);
        def_asigna_momentos_por_tipo(0);
        def_asigna_ver_momentos(1);
        def_asigna_estilo_etiqueta_1(3);
        qdlog dlg = mvt_crea_dialogo_opciones();
        ASSERT_NE(dlg, nullptr);
        EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(dlg, 0)), "  120");
        qitem it = dlg_GetItem(dlg, c.item);
        if (it->tipo == _RadioBoton) {
            dlg_MarcaRadio(dlg, it);
        } else if (it->tipo == _UserItem) {   // a style's picture clicked
            evento_t e = {};
            e.tipo = _EVT_MOUSE;
            e.boton = '1';
            ASSERT_NE(it->func, nullptr);
            it->func(dlg, it, &e);
        } else {
            dlg_MarcaItem(it, !dlg_ItemMarcado(it));
        }
        prueba_pa_llamadas.clear();
        EXPECT_TRUE(mvt_acepta_opciones(dlg, ope_GrupoActual));
        EXPECT_EQ(etiquetas_dibujadas(), c.etiquetas);
        dlg_LiberaDlog(dlg);
    }
    EXPECT_EQ(def_ver_momentos(), 0);
    EXPECT_EQ(def_estilo_etiqueta_1(), 3);

    // The space bar on the second picture of the frame style chooses it; a
    // key of another kind does nothing.
    {
        qdlog d = mvt_crea_dialogo_opciones();
        ASSERT_NE(d, nullptr);
        qitem it = dlg_GetItem(d, 16);
        ASSERT_NE(bmc_ImagenDeItem(it), nullptr);   // the picture was read
        evento_t e = {};
        e.tipo = _EVT_KEYB;
        e.tecla = 'x';
        it->func(d, it, &e);
        EXPECT_TRUE(mvt_acepta_opciones(d, ope_GrupoActual));
        EXPECT_EQ(def_estilo_etiqueta_3(), 0);
        e.tecla = ' ';
        it->func(d, it, &e);
        EXPECT_TRUE(mvt_acepta_opciones(d, ope_GrupoActual));
        EXPECT_EQ(def_estilo_etiqueta_3(), 1);
        dlg_LiberaDlog(d);
    }

    // The value and the tolerance are kept within their ranges.
    qdlog dlg = mvt_crea_dialogo_opciones();
    ASSERT_NE(dlg, nullptr);
    for (auto [id, t] : {std::pair<int16_t, const char *>{0, "40000"}, {6, "-5"}}) {
        qitem it = dlg_GetItem(dlg, id);
        dlg_SetTextoItem(dlg, it, t);
        it->func(dlg, it, nullptr);
    }
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(dlg, 0)), "32000");
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(dlg, 6)), " 0");
    EXPECT_TRUE(mvt_acepta_opciones(dlg, ope_GrupoActual));
    EXPECT_EQ(def_momento_vigueta(), 32000);
    EXPECT_EQ(def_tolerancia_momentos(), 0);
    dlg_LiberaDlog(dlg);
}

}   // namespace
