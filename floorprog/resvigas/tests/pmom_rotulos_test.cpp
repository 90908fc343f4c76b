// Tests of the moment and shear labels of one-way panels as a plan takes
// them (the texts and marks gathered for the sheet): per joist and per
// group, the plan's pens choosing what is written, the fit tests, CORT_VTAS,
// the separators and marks of groups, where a group's label stands, the
// joist-type labels, and the first label kept clear of an edge beam.
#include "pmom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listas.h"
#include "micono.h"
#include "momento.h"
#include "panyo.h"
#include "planunip.h"
#include "prueba_planta.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "defectos.h"
#include "fichplan.h"
#include "fus.h"
#include "prueba_floorprog.h"
#include "opgendib.h"
#include "obrapath.h"
#include "datmater.h"
#include "../../../floor/tests/prueba_ficheros_obra.h"
#include "tipoforj.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "viga.h"
#include "vigueta.h"

#include <cmath>
#include <cstring>
#include <tuple>

namespace {

class RotulosViguetas : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        norma_ = DatMater.tipo_norma;
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        alto_ = m_altMomentos, altoCort_ = m_altMomentosRed;
        m_altMomentos = 0.2f, m_altMomentosRed = 0.13f;
        opciones_ = {def_momentos_por_tipo(), def_estilo_etiqueta_1(), def_estilo_etiqueta_2(), def_estilo_etiqueta_3()};
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
        pl_ = planta();
        pa_ = pa_crea(PANYO_UNIDIR, 0.7, 0.12, 0.30, p_crea(0, 0), 0.0, NULL, NULL, 5, 10, pl_);
        l_insertar_cola(pa_, pl_panyos(pl_));
        for (int i = 0; i < 256; i++) plumas_[i] = 0;
        plumas_[25] = plumas_[26] = 1;
        pu_libera_listas();
    }
    void TearDown() override
    {
        pu_libera_listas();
        unsetenv("CORT_VTAS");
        tfo_cierra();
        tfo_libera_viguetas();
        def_asigna_momentos_por_tipo(std::get<0>(opciones_));
        def_asigna_estilo_etiqueta_1(std::get<1>(opciones_));
        def_asigna_estilo_etiqueta_2(std::get<2>(opciones_));
        def_asigna_estilo_etiqueta_3(std::get<3>(opciones_));
        m_altMomentos = alto_, m_altMomentosRed = altoCort_;
        msg_selecciona_catalogo(NULL, 1);
        Internacional.sistema_unidades = sistema_;
        DatMater.tipo_norma = norma_;
        PruebaFicherosObra::TearDown();
    }
    // A joist along x at height y, of the given length, moment and shears
    // (in the user's units), kind id.
    void vigueta(double y, double largo, int momento, int org = 0, int ext = 0, char id = 1)
    {
        vigueta_t *vt = vt_crea(p_crea(0, y), p_crea(largo, y), id);
        vt_asigna_momento((int16_t)guardado(momento), vt);
        vt_asigna_cortantes((int16_t)guardado(org), (int16_t)guardado(ext), vt);
        l_insertar_cola(vt, pa_viguetas(pa_));
    }
    static int guardado(int usuario)
    {
        return usuario == PMOM_FUERA_DE_RANGO ? usuario : pmom_convierte_momento(usuario, FALSO);
    }
    std::vector<std::string> textos()
    {
        pu_libera_listas();
        pmom_rotula_panyo(NULL, pa_, FALSO, plumas_, 1);
        std::vector<std::string> t;
        for (nodo_lista_t *n = puTextos != NULL ? l_primero(puTextos) : NULL; n != NULL; n = l_siguiente(n, puTextos))
            t.push_back(static_cast<ptx_t *>(l_dato(n))->texto);
        return t;
    }
    // n joists 4 m long along x, the first at y = 5 and each next one a
    // spacing (0.7 m) lower, as the joists of a panel run across it.
    void fila(int n, int momento = 0, int org = 0, int ext = 0)
    {
        for (int i = 0; i < n; i++) vigueta(5.0 - 0.7 * i, 4.0, momento, org, ext);
    }
    // The panel's moment groups: value (in the user's units, or a joist
    // type number), last joist, label position.
    void grupos(std::initializer_list<std::tuple<int, int, int>> g, BOOL valorGuardado = FALSO)
    {
        pa_crea_momentos(pa_, (uint16_t)g.size());
        momento_m_t **m = pa_momentos(pa_);
        int i = 0;
        for (auto [valor, ultima, pos] : g)
            m[i++] = mom_crea((int16_t)(valorGuardado ? valor : guardado(valor)), (int16_t)ultima, (int8_t)pos);
    }
    struct texto_t {
        std::string texto;
        double x, y;   // the centre of its box
    };
    // The texts of the panel with the centres of their boxes.
    std::vector<texto_t> centros()
    {
        textos();
        std::vector<texto_t> r;
        for (nodo_lista_t *n = puTextos != NULL ? l_primero(puTextos) : NULL; n != NULL; n = l_siguiente(n, puTextos)) {
            const ptx_t *t = static_cast<ptx_t *>(l_dato(n));
            const double L = std::strlen(t->texto) * t->altura, c = std::cos(t->angulo), s = std::sin(t->angulo);
            r.push_back({t->texto, t->punto->x + L / 2 * c - t->altura / 2 * s, t->punto->y + L / 2 * s + t->altura / 2 * c});
        }
        return r;
    }
    static size_t pares(lista_t *l) { return l != NULL ? (size_t)l_longitud(l) / 2 : 0; }
    // A floor type of two joist types, A and B, as the slab library stores it.
    void tipos_de_vigueta()
    {
        vdefObra.normaHorm = 1;
        DatMater.tipo_norma = 1;
        prueba_escribe_bytes(prueba_sistema_libera(opath_fichero_dat(vdefObra.nombre, "V.TFO")),
                             "@\r\nV\r\n2\r\n12\r\n70\r\n12\r\n24\r\n36\r\n0.3\r\n0.3\r\n0.3\r\n25\r\n5\r\n"
                             "2\r\nA\r\n500\r\n900\r\n1300\r\nB\r\n700\r\n1500\r\n2200\r\n");
        std::strcpy(pa_->nombre_forjado, "V");
        def_asigna_momentos_por_tipo(1);
    }
    int32_t sistema_ = 1;
    int norma_ = 0;
    float alto_ = 0, altoCort_ = 0;
    std::tuple<uint8_t, uint8_t, uint8_t, uint8_t> opciones_;
    planta_uni_t *pl_ = NULL;
    panyo_t *pa_ = NULL;
    BYTE plumas_[256];
};

TEST_F(RotulosViguetas, CadaViguetaConSuMomentoYSusCortantes)
{
    vigueta(1.0, 4.0, 12, 5, 6);
    vigueta(1.7, 4.0, 0);                        // no value: nothing
    vigueta(2.4, 4.0, PMOM_FUERA_DE_RANGO);
    vigueta(3.1, 1.0, 12);                       // too short for its label
    EXPECT_EQ(textos(), (std::vector<std::string>{"MF = 12", "V=5", "V=6", "MF = >>>>"}));
    plumas_[25] = 0;                             // no shear pen
    EXPECT_EQ(textos(), (std::vector<std::string>{"MF = 12", "MF = >>>>"}));
    plumas_[25] = 1, plumas_[26] = 0;            // no moment pen
    EXPECT_EQ(textos(), (std::vector<std::string>{"V=5", "V=6"}));
    plumas_[26] = 1;
    setenv("CORT_VTAS", "1", 1);                 // never a shear label
    EXPECT_EQ(textos(), (std::vector<std::string>{"MF = 12", "MF = >>>>"}));
}

TEST_F(RotulosViguetas, LosGruposLlevanUnRotuloYSeparadores)
{
    for (int i = 0; i < 5; i++) vigueta(1.0 + 0.7 * i, 4.0, 10 + i, i, 0);
    pa_crea_momentos(pa_, 2);
    momento_m_t **m = pa_momentos(pa_);
    m[0] = mom_crea((int16_t)guardado(20), 2, 0);   // joists 1 and 2
    m[1] = mom_crea((int16_t)guardado(30), 5, 0);   // joists 3 to 5
    plumas_[25] = 0;
    EXPECT_EQ(textos(), (std::vector<std::string>{"MF = 20", "MF = 30"}));
    // one separator between the groups: two points
    EXPECT_EQ(puLineas != NULL ? l_longitud(puLineas) : 0, 2);
    // the group's shears: the largest of its joists
    plumas_[25] = 1, plumas_[26] = 0;
    EXPECT_EQ(textos(), (std::vector<std::string>{"V=1", "V=4"}));
}

// Where a group's label stands: by the first joist (position 0), by the
// last (position >= joists), or between joists m and m + 1, where the
// label takes the place of joist m + 1 when shears are shown.
TEST_F(RotulosViguetas, ElRotuloDeUnGrupoSegunSuPosicion)
{
    fila(3, 10);
    struct caso {
        int posicion;
        BYTE cortantes;
        double y;   // the moment text's centre; x is the joists' middle
    };
    for (caso c : {caso{0, 0, 5 + 0.02 + 0.1}, caso{3, 0, 3.6 - 0.02 - 0.1}, caso{7, 0, 3.6 - 0.02 - 0.1},
                   caso{1, 0, (5 + 4.3) / 2}, caso{1, 1, 4.3 + 0.02 + 0.1}}) {
        grupos({{20, 3, c.posicion}});
        plumas_[25] = c.cortantes;
        const std::vector<texto_t> t = centros();
        ASSERT_FALSE(t.empty()) << c.posicion;
        EXPECT_EQ(t[0].texto, "MF = 20");
        EXPECT_NEAR(t[0].x, 2.0, 1e-6) << c.posicion;
        EXPECT_NEAR(t[0].y, c.y, 1e-6) << c.posicion << " " << (int)c.cortantes;
        pa_libera_momentos(pa_);
    }
}

// The marks of two groups (joists 1-3 and 4-5, labels at the first joist)
// by style: style 0 a separator between them, 1 a stroke and 2 a stroke and
// a leader at each group's last joist, 3 an arrowhead and stem, 4 an
// arrowhead and leader; a provisional label none, and arrows not for a
// group that is one multiple joist.
TEST_F(RotulosViguetas, MarcasYSeparadoresDeLosGrupos)
{
    fila(5, 10);
    grupos({{20, 3, 0}, {30, 5, 0}});
    plumas_[25] = 0;
    struct caso {
        uint8_t estilo;
        size_t separadores, trazos;
    };
    for (caso c : {caso{0, 1, 0}, caso{1, 0, 2}, caso{2, 0, 4}, caso{3, 0, 8}, caso{4, 0, 8}}) {
        def_asigna_estilo_etiqueta_1(c.estilo);
        EXPECT_EQ(textos(), (std::vector<std::string>{"MF = 20", "MF = 30"}));
        EXPECT_EQ(pares(puLineas), c.separadores) << (int)c.estilo;
        EXPECT_EQ(pares(puLineas2), c.trazos) << (int)c.estilo;
        pu_libera_listas();
        pmom_rotula_viguetas(NULL, 0, 1, pa_, FALSO, CIERTO, plumas_, 1);
        EXPECT_EQ(pares(puLineas) + pares(puLineas2), 0u) << "provisional, style " << (int)c.estilo;
    }
    // A group of one double joist and its companion: its marks point at the joist itself.
    pu_libera_listas();
    l_destruir_con_datos([](void *v) { vt_libera((vigueta_t *)v); }, pa_->viguetas);
    pa_->viguetas = l_crear();
    vigueta(5.0, 4.0, 10, 0, 0, 6);
    vigueta(4.3, 4.0, 0, 0, 0, 2);
    pa_libera_momentos(pa_);
    grupos({{20, 2, 0}});
    for (uint8_t estilo : {3, 4}) {
        def_asigna_estilo_etiqueta_1(estilo);
        EXPECT_EQ(textos(), (std::vector<std::string>{"MF = 2X20"}));
        EXPECT_EQ(pares(puLineas2), 0u) << (int)estilo;
    }
}

// A group beyond the panel's joists has no known count: it gets no label,
// and the groups before it keep theirs.
TEST_F(RotulosViguetas, UnGrupoMasAllaDeLasViguetasNoSeRotula)
{
    fila(3, 10);
    grupos({{20, 2, 0}, {30, 9, 0}});
    plumas_[25] = 0;
    EXPECT_EQ(textos(), (std::vector<std::string>{"MF = 20"}));
}

// Joist-type labels: a joist shows the lightest type that takes its moment
// ("???" none, "2XA" a double joist), a group the type of its number; the
// panel's labelling kind 1 labels joist by joist although it has groups.
TEST_F(RotulosViguetas, RotulosPorTipoDeVigueta)
{
    tipos_de_vigueta();
    plumas_[25] = 0;
    for (auto [valor, id] : {std::pair{600, 1}, {0, 1}, {800, 1}, {600, 6}}) {
        vigueta_t *vt = vt_crea(p_crea(0, 5.0 - 0.7 * l_longitud(pa_viguetas(pa_))), p_crea(4, 5.0 - 0.7 * l_longitud(pa_viguetas(pa_))), (char)id);
        vt_asigna_momento((int16_t)valor, vt);
        l_insertar_cola(vt, pa_viguetas(pa_));
    }
    EXPECT_EQ(textos(), (std::vector<std::string>{"B", "???", "2XA"}));
    grupos({{2, 1, 0}, {0, 2, 0}, {3, 4, 0}}, CIERTO);
    EXPECT_EQ(textos(), (std::vector<std::string>{"B", "???"}));
    pa_->parte = 1;   // labelling kind 1
    EXPECT_EQ(textos(), (std::vector<std::string>{"B", "???", "2XA"}));
    // No floor-type file: no type takes any moment.
    pa_->parte = 0;
    std::strcpy(pa_->nombre_forjado, "NOHAY");
    EXPECT_EQ(textos(), (std::vector<std::string>{"???", "???"}));
}

// Horizontal joist-type group labels across vertical joists fit in the
// spacing at the group's first or last joist, in the group's joists
// between them; any other label in the length of its joist.
TEST_F(RotulosViguetas, CabidaDeLosRotulos)
{
    tipos_de_vigueta();
    def_asigna_estilo_etiqueta_2(1);   // horizontal
    plumas_[25] = 0;
    pa_->angulo = M_PI / 2;
    for (int i = 0; i < 3; i++) {
        vigueta_t *vt = vt_crea(p_crea(1 + 0.7 * i, 0), p_crea(1 + 0.7 * i, 4), 1);
        l_insertar_cola(vt, pa_viguetas(pa_));
    }
    // At a spacing of 0.5 m "B" (0.2 m long) fits by any joist; "???"
    // (0.6 m) only between joists of the group of three (1.5 m).
    pa_->entre = 50;
    tfo_lee_tabla_viguetas("V");
    struct caso {
        int tipo, posicion;
        bool cabe;
    };
    for (caso c : {caso{2, 0, true}, caso{2, 3, true}, caso{3, 0, false}, caso{3, 3, false}, caso{3, 1, true}}) {
        grupos({{c.tipo, 3, c.posicion}}, CIERTO);
        EXPECT_EQ(textos().size(), c.cabe ? 1u : 0u) << c.tipo << " " << c.posicion;
        pa_libera_momentos(pa_);
    }
    // The length test of plain labels: joists of 1.2 m take "B" (0.4 + 0.2
    // squared below 1.44) but not "MF = 20".
    def_asigna_estilo_etiqueta_2(0);
    for (nodo_lista_t *n = l_primero(pa_viguetas(pa_)); n != NULL; n = l_siguiente(n, pa_viguetas(pa_)))
        vt_punto_extremo((vigueta_t *)l_dato(n))->y = 1.2;
    grupos({{2, 3, 0}}, CIERTO);
    EXPECT_EQ(textos(), (std::vector<std::string>{"B"}));
    def_asigna_momentos_por_tipo(0);
    pa_libera_momentos(pa_);
    grupos({{20, 3, 0}});
    EXPECT_TRUE(textos().empty());
}

// The first label (joists along x) is left out where its text would run
// into a beam that bounds the panel; a beam clear of it, or by the last
// label, leaves every label.
TEST_F(RotulosViguetas, ElPrimerRotuloNoPisaUnaVigaDeBorde)
{
    fila(3, 12);
    plumas_[25] = 0;
    struct caso {
        double y;   // the beam's axis; 0.30 m wide
        std::vector<std::string> quedan;
    };
    for (const caso &c : {caso{5.3, {"MF = 12", "MF = 12"}}, caso{5.6, {"MF = 12", "MF = 12", "MF = 12"}},
                          caso{3.4, {"MF = 12", "MF = 12", "MF = 12"}}}) {
        viga_t *vi = viga(VPLANA, 0.30, {apoyo(APO_VIGA, -1, c.y), apoyo(APO_VIGA, 5, c.y)});
        trozo_viga_t *t = vi->trozos_viga[0];
        pa_->trozos_viga = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *));
        pa_->trozos_viga[0] = t;
        pa_->num_trozos_viga = 1;
        EXPECT_EQ(textos(), c.quedan) << c.y;
        mem_free(pa_->trozos_viga);
        pa_->trozos_viga = NULL;
        pa_->num_trozos_viga = 0;
    }
}

// The export file of a floor of one panel of three joists in one group
// (label at the first joist, style 1): the panel's texts are the moment
// label centred above the first joist and the group's largest shears at
// that joist's ends; its points the stroke at the last joist's middle.
TEST_F(RotulosViguetas, FicheroDeExportacionDeUnPanyo)
{
    fila(3, 10, 5, 6);
    grupos({{20, 3, 0}});
    def_asigna_estilo_etiqueta_1(1);
    fus_registra_dibujos(NULL);   // the panel labels are this module's
    fus_reinicia();
    fus_asigna_viguetas_dobles(FALSO);
    ASSERT_TRUE(fus_graba_grupo(1, pl_));
    prueba_fp_registra_dibujos_fus();
    char *nombre = fpl_nombre_fichero_fus(1);
    ASSERT_NE(nombre, nullptr);
    const std::string leido = prueba_contenido(prueba_sistema_libera(nombre));

    std::string e;
    auto palabra = [&](int v) { e += (char)(v & 0xFF), e += (char)((v >> 8) & 0xFF); };
    auto real = [&](double d) {
        char x[8];
        std::memcpy(x, &d, 8);
        e.append(x, 8);
    };
    auto punto = [&](double x, double y) { real(x), real(y); };
    auto texto = [&](double x, double y, const std::string &t) {
        punto(x, y), real(0.2), real(0.0);
        palabra((int)t.size());
        e += t;
    };
    const double y2 = 5.0 - 0.7, y3 = 5.0 - 0.7 * 2;
    palabra(0);                              // 1 no columns
    palabra(-1), palabra(0);                 // 2 no beams
    palabra(0), palabra(0), palabra(0);      // 3 to 5
    palabra(6);                              // 6 the joists, ends alternating
    punto(0, 5), punto(4, 5), punto(4, y2), punto(0, y2), punto(0, y3), punto(4, y3);
    palabra(0);                              // 7 no references
    palabra(-1);                             // 8 the panel
    palabra(-1);
    palabra(3);
    texto(2 - 7 * 0.2 / 2, 5 + (0.2 / 2 + 0.04) - 0.2 / 2, "MF = 20");   // 7 characters 0.2 high, 0.14 beside the joist
    // 0.13 high boxes at its ends, from their top corners to their corner 1 by way of their centres
    texto(0, 5 - 0.13 / 2 - 0.13 / 2, "V=5");
    texto(4 - 3 * 0.13 / 2 - 3 * 0.13 / 2, 5 - 0.13 / 2 - 0.13 / 2, "V=6");
    palabra(2);                              //   the stroke, 0.25 m at -45 degrees
    const double k = 0.125 * std::sqrt(0.5);
    punto(2 - k, y3 + k), punto(2 + k, y3 - k);
    palabra(0);
    palabra(0);                              // 9 no columns
    palabra(-1), palabra(0), palabra(0);     // 10 the panel, no joist texts
    palabra(0);                              // 11 no supports
    ASSERT_EQ(leido.size(), e.size());
    for (size_t i = 0; i < e.size(); i++) ASSERT_EQ((uint8_t)leido[i], (uint8_t)e[i]) << "byte " << i;
}

}  // namespace
