// Tests of the change of slab bars, bundles and hooks: the spacing and
// number edits, the data dialog's values, the changes written to a fixture
// mesh file (by slab kind, a grouping at the bar's place, bundles gaining
// or losing their second bar), the second bar of a bundle, the hook rule,
// the hooks of a grouping whose bundle lies in no stretch, and the change
// kept or dropped with the floor group.
#include "malbarra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "prueba_modificacion.h"

namespace {

class Barras : public PruebaModificacion {
protected:
    void SetUp() override
    {
        PruebaModificacion::SetUp();
        mal_crea_opciones_vista();
        mal_modo_barras = 1, mal_diametro = 10, mal_separacion_mm = 50, mal_numero = -1;
        mal_paquete[0] = 1, mal_paquete[1] = 10, mal_paquete[2] = 0, mal_paquete[3] = 10;
        mal_patillas_modo = 11, mal_patillas_longitud = 10, mal_patillas_recubrimiento = 6;
        mal_patillas_distancia = 10, mal_patillas_barras = 11;
    }
    // The change's list as read from the open mesh file, its first record
    // of place `lugar` in alignment a.
    fal_t *lee(int a, char IoS, fal_t **lista, int lugar = 1)
    {
        int n = 0;
        *lista = nullptr;
        fal_lee_barras_alineacion(a, 'H', IoS, lista, &n, FALSO, nullptr);
        for (fal_t *b = *lista; b != nullptr; b = b->sig)
            if (std::abs((int)b->numero_en_paquete) == lugar) return b;
        return nullptr;
    }
    void abre()
    {
        ASSERT_TRUE(mal_copia_antes_de_cambiar(1, FALSO, pl_));
        int nl = 0, nh = 0, nv = 0;
        ASSERT_TRUE(fal_abre_fichero(vdefObra.nombre, 1, 'L', &nl, &nh, &nv, nullptr));
    }
};

TEST_F(Barras, SeparacionYNumeroTecleados)
{
    qdlog d = res_LeeDialogo(MAL_RECURSOS, MAL_DIALOGO_BARRAS, RES_IDIOMA_DEFECTO);
    ASSERT_NE(d, nullptr);
    // a spacing never wider than typed, within 5 and 30 cm
    const struct {
        const char *tecleado, *mostrado;
    } separaciones[] = {{"12.3", "12.0"}, {"12.5", "12.5"}, {"12.99", "12.5"}, {"3", " 5.0"},
                        {"45", "30.0"},  {"", " 5.0"},     {"20", "20.0"}};
    qitem sep = dlg_GetItem(d, 9);
    for (const auto &c : separaciones) {
        dlg_SetTextoItem(d, sep, c.tecleado);
        mal_cb_separacion(d, sep, nullptr);
        EXPECT_STREQ(dlg_GetTextoItem(sep), c.mostrado) << c.tecleado;
    }
    const struct {
        const char *tecleado, *mostrado;
    } numeros[] = {{"0", "1"}, {"-3", "1"}, {"4", "4"}, {"12", "9"}};
    qitem num = dlg_GetItem(d, 11);
    for (const auto &c : numeros) {
        dlg_SetTextoItem(d, num, c.tecleado);
        mal_cb_numero(d, num, nullptr);
        EXPECT_STREQ(dlg_GetTextoItem(num), c.mostrado) << c.tecleado;
    }
    dlg_LiberaDlog(d);
}

// The dialog accepted with a typed spacing and number: the stored values,
// the modes from the marks, the family into the modification's record.
TEST_F(Barras, DialogoDeBarrasAceptado)
{
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    guion.paso([] {
        qdlog d = dlg_GetDlogPtr();
        dlg_MarcaRadioId(d, 1);   // transverse
        dlg_MarcaRadioId(d, 3);   // bottom
        dlg_MarcaItem(dlg_GetItem(d, 8), CIERTO);
        dlg_MarcaItem(dlg_GetItem(d, 10), CIERTO);
        dlg_SetTextoItem(d, dlg_GetItem(d, 9), "12.3");
        dlg_SetTextoItem(d, dlg_GetItem(d, 11), "4");
        dlg_TerminaDlog(1);
    });
    ASSERT_TRUE(mal_dialogo_barras(pl_));
    EXPECT_EQ(mal_separacion_mm, 120);
    EXPECT_EQ(mal_numero, 4);
    EXPECT_EQ(mal_modo_barras, 11);
    EXPECT_EQ(mal_diametro, 2);   // the first build's diameter entry
    EXPECT_EQ(opc_vis_arm_modarml->transversales, 1);
    EXPECT_EQ(opc_vis_arm_modarml->inferiores, 1);
    // the view shows the family chosen
    EXPECT_TRUE(vista()->ver_transversales);
    EXPECT_TRUE(vista()->ver_inferiores);
    EXPECT_FALSE(vista()->ver_longitudinales);
    // kept for the run: shown again with the last entries; the number not
    // marked is kept negative
    guion.paso([] {
        qdlog d = dlg_GetDlogPtr();
        EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 9)), "12.0");
        dlg_MarcaItem(dlg_GetItem(d, 10), FALSO);
        dlg_TerminaDlog(1);
    });
    ASSERT_TRUE(mal_dialogo_barras(pl_));
    EXPECT_EQ(mal_numero, -4);
}

// The diameter applies to every kind, the spacing to solid and foundation
// slabs, the number to waffle slabs; written in place.
TEST_F(Barras, CambioPorTipoDeLosa)
{
    const struct {
        int tipo;
        char clase;
        int cada_antes, cada;
    } casos[] = {{ARM_LOSA_MACIZA, 'L', 150, 24}, {ARM_LOSA_CIM, 'L', 150, 24}, {ARM_RETI, 'R', 2, 4}};
    for (const auto &c : casos) {
        graba_malla(2, 'I', {{0, 0, 1, 3, 1, 1, 0, 0, c.cada_antes}, {0, 4, 1, 6, 1, 1, 0, 0, c.cada_antes}}, c.clase);
        mal_modo_barras = 11, mal_diametro = 3, mal_separacion_mm = 120, mal_numero = 4;
        abre();
        fal_t *lista = nullptr;
        fal_t *b = lee(0, 'I', &lista);
        ASSERT_NE(b, nullptr);
        const mal_busqueda_t q = busqueda('I', c.tipo);
        mal_modifica_barra(b, lista, CIERTO, 0, &q);
        fal_cierra_fichero();
        const std::vector<fal_t> a = alineacion(0, 'I');
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0].indDiam, 3) << c.tipo;
        EXPECT_EQ(a[0].cada, c.cada) << c.tipo;
        EXPECT_EQ(a[1].indDiam, 0) << "the other bar unchanged";
        EXPECT_EQ(a[1].cada, c.clase == 'L' ? c.cada_antes / 5 : c.cada_antes);
        EXPECT_EQ(vdefCambiosArmLos, 2);
        mal_borra_copias(pl_);
    }
}

// A bar of a grouping changes every record of the grouping at its place.
TEST_F(Barras, AgrupacionCambiaEnSuLugar)
{
    std::vector<barra_prueba_t> v;
    for (int a = 0; a < 3; a++) {
        v.push_back({a, 0, 1.0 + a * 0.2, 5, 1.0 + a * 0.2, 1, 7});
        v.push_back({a, 1, 1.0 + a * 0.2, 4, 1.0 + a * 0.2, 2, 7});
    }
    graba_malla(3, 'S', v);
    mal_diametro = 4;
    abre();
    fal_t *lista = nullptr;
    fal_t *b = lee(1, 'S', &lista, 2);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->nAgrupacion, 0);
    const mal_busqueda_t q = busqueda('S', ARM_LOSA_MACIZA);
    mal_modifica_barra(b, lista, CIERTO, 1, &q);
    fal_cierra_fichero();
    for (int a = 0; a < 3; a++) {
        const std::vector<fal_t> al = alineacion(a, 'S');
        ASSERT_EQ(al.size(), 2u);
        for (const fal_t &r : al)
            EXPECT_EQ(r.indDiam, std::abs((int)r.numero_en_paquete) == 2 ? 4 : 0) << a;
    }
}

// Bundles: an ungrouped bundle gains a second bar and loses it again; a
// grouping without second bars asked for none only changes diameters.
TEST_F(Barras, ComposicionDePaquetes)
{
    graba_malla(1, 'I', {{0, 0, 1, 5, 1}});
    mal_paquete[0] = 1, mal_paquete[1] = 3, mal_paquete[2] = 1, mal_paquete[3] = 5;
    const mal_busqueda_t q = busqueda('I', ARM_LOSA_MACIZA);
    abre();
    fal_t *lista = nullptr;
    {
        fal_t *b = lee(0, 'I', &lista);
        mal_modifica_paquete(b, lista, CIERTO, 0, &q);
    }
    fal_cierra_fichero();
    std::vector<fal_t> a = alineacion(0, 'I');
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].indDiam, 3);
    EXPECT_EQ(a[1].indDiam, 5);
    EXPECT_EQ(std::abs((int)a[1].numero_en_paquete), 2);
    EXPECT_EQ(a[1].con_texto, 0);
    EXPECT_NEAR(a[1].xgi, 1.0, 1e-4);   // the middle 60 % of the 5 m bar
    EXPECT_NEAR(a[1].xgd, 4.0, 1e-4);
    mal_paquete[2] = 0;
    int nl = 0, nh = 0, nv = 0;
    ASSERT_TRUE(fal_abre_fichero(vdefObra.nombre, 1, 'L', &nl, &nh, &nv, nullptr));
    {
        fal_t *b = lee(0, 'I', &lista);
        mal_modifica_paquete(b, lista, CIERTO, 0, &q);
    }
    fal_cierra_fichero();
    a = alineacion(0, 'I');
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].indDiam, 3);
    mal_borra_copias(pl_);

    // a grouping of single bars asked for N2 = 0: the same records, new diameters
    graba_malla(2, 'I', {{0, 0, 1, 5, 1, 1, 7}, {1, 0, 1.2, 5, 1.2, 1, 7}});
    mal_paquete[1] = 6;
    abre();
    {
        fal_t *b = lee(0, 'I', &lista);
        mal_modifica_paquete(b, lista, CIERTO, 0, &q);
    }
    fal_cierra_fichero();
    for (int k = 0; k < 2; k++) {
        a = alineacion(k, 'I');
        ASSERT_EQ(a.size(), 1u) << k;
        EXPECT_EQ(a[0].indDiam, 6) << k;
    }
}

// The second bar: bottom over the middle 60 % without hooks, top with the
// first bar's ends and hooks; never the labelled bar; linked after the first.
TEST_F(Barras, SegundaBarra)
{
    fal_t primera{};
    primera.xgi = 1, primera.xgd = 6, primera.pataI = 0.2, primera.pataD = 0.3, primera.cada = 30;
    primera.numero_en_paquete = 1, primera.con_texto = 1, primera.nAgrupacion = 2, primera.patI_desnivel = 1;
    struct caso {
        char IoS;
        int tipo;
        double xi, xd, pI, pD;
        int cada;
    } casos[] = {{'I', ARM_LOSA_MACIZA, 2, 5, 0, 0, 30}, {'S', ARM_LOSA_MACIZA, 1, 6, 0.2, 0.3, 30},
                 {'I', ARM_RETI, 2, 5, 0, 0, 3}};
    for (const caso &c : casos) {
        fal_t a = primera;
        a.sig = nullptr;
        fal_t *n = mal_anyade_segunda_barra(&a, c.IoS, c.tipo, 3, 7);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(a.sig, n);
        EXPECT_NEAR(n->xgi, c.xi, 1e-9) << c.IoS;
        EXPECT_NEAR(n->xgd, c.xd, 1e-9) << c.IoS;
        EXPECT_NEAR(n->xgd - n->xgi, c.IoS == 'I' ? 3.0 : 5.0, 1e-9);
        EXPECT_DOUBLE_EQ(n->pataI, c.pI);
        EXPECT_DOUBLE_EQ(n->pataD, c.pD);
        EXPECT_EQ(n->patI_desnivel, c.IoS == 'I' ? 0 : 1);
        EXPECT_EQ(n->indDiam, 7);
        EXPECT_EQ(n->cada, c.cada);
        EXPECT_EQ(n->numero_en_paquete, 2);
        EXPECT_EQ(n->con_texto, 0);
        EXPECT_EQ(n->nAgrupacion, 2);
        a.sig = nullptr;
        fal_libera_barras(n);
    }
}

// The hook rule of one bar line.
TEST_F(Barras, ReglaDePatillas)
{
    const punto_t S{0, 0}, E{10, 0}, D{1, 0};
    struct caso {
        const char *que;
        int modo, barras, lugar;
        double xi, xd;         // the bar
        double ci, cf;         // depths at the stretch ends
        mal_seleccion_t sel;
        bool cambia;
        double pI, pD, xi2, xd2;
    } casos[] = {
        {"depth mode, the end nearer the click", 11, 11, 1, 2, 8, 0.25, 0.25, {-1, -1, {7, 0}, {7, 0}, 0}, true, 0,
         0.19, 2, 8},
        {"cover beyond the depth", 11, 11, 1, 2, 8, 0.04, 0.04, {-1, -1, {2.5, 0}, {2.5, 0}, 0}, true, 0, 0, 2, 8},
        {"click at the middle: the start", 10, 11, 1, 2, 8, 0.25, 0.25, {-1, -1, {5, 0}, {5, 0}, 0}, true, 0.1, 0, 2,
         8},
        {"near the stretch end, 9 cm", 21, 11, 1, 2, 9.91, 0.25, 0.25, {-1, -1, {5, 0}, {5, 0}, 0}, true, 0, 0.19,
         2, 9.98},
        {"11 cm from the stretch end", 21, 11, 1, 2, 9.89, 0.25, 0.25, {-1, -1, {5, 0}, {5, 0}, 0}, false, 0, 0, 2,
         9.89},
        {"second bars only: a first bar kept", 10, 1, 1, 2, 8, 0.25, 0.25, {-1, -1, {2, 0}, {2, 0}, 0}, false, 0, 0, 2,
         8},
        {"second bars only: a third bar changed", 10, 1, 3, 2, 8, 0.25, 0.25, {-1, -1, {2, 0}, {2, 0}, 0}, true, 0.1,
         0, 2, 8},
        {"rectangle over the end only", 10, 11, 1, 2, 8, 0.25, 0.25, {0, 0, {7, 0}, {9, 0}, 1}, true, 0, 0.1, 2, 8},
    };
    for (const caso &c : casos) {
        mal_patillas_modo = (uint8_t)c.modo, mal_patillas_barras = (uint8_t)c.barras;
        fal_t b{};
        b.xgi = c.xi, b.xgd = c.xd, b.numero_en_paquete = (int8_t)c.lugar;
        EXPECT_EQ(mal_aplica_patillas(&b, S, E, c.ci, c.cf, D, &c.sel), c.cambia) << c.que;
        EXPECT_NEAR(b.pataI, c.pI, 1e-9) << c.que;
        EXPECT_NEAR(b.pataD, c.pD, 1e-9) << c.que;
        EXPECT_NEAR(b.xgi, c.xi2, 1e-9) << c.que;
        EXPECT_NEAR(b.xgd, c.xd2, 1e-9) << c.que;
    }
}

// A change dropped with the group gives the results file byte for byte as
// before; kept, it leaves no copy.
TEST_F(Barras, ConservarYDescartar)
{
    for (const bool conservar : {false, true}) {
        graba_malla(2, 'I', {{0, 0, 1, 3, 1}, {1, 0, 1.2, 3, 1.2}});
        const std::string antes = bytes(ruta_malla());
        mal_diametro = 5;
        abre();
        fal_t *lista = nullptr;
        const mal_busqueda_t q = busqueda('I', ARM_LOSA_MACIZA);
        fal_t *b = lee(1, 'I', &lista);
        mal_modifica_barra(b, lista, CIERTO, 1, &q);
        fal_cierra_fichero();
        EXPECT_NE(bytes(ruta_malla()), antes);
        char *copia = opath_ruta_fichero(vdefObra.nombre, "TMP", "MA001.ALO", FALSO);
        EXPECT_TRUE(vdir_existe_fichero(copia));
        if (conservar) {
            mal_borra_copias(pl_);
            EXPECT_EQ(alineacion(1, 'I').at(0).indDiam, 5);
        } else {
            mal_restaura_copias(pl_);
            EXPECT_EQ(bytes(ruta_malla()), antes);
        }
        EXPECT_FALSE(vdir_existe_fichero(copia));
        EXPECT_EQ(vdefCambiosArmLos, 0);
        free(copia);
    }
}

}  // namespace

namespace {

// Hooks over a grouping: each bundle takes its stretch from its own first
// bar; a first bar whose middle lies in no stretch leaves its bundle as it
// was, the others still change.
TEST_F(Barras, PatillasDeAgrupacionSinTramo)
{
    losa_en_rectangulo();
    graba_resultados();
    ASSERT_EQ(ldib_abre_ficheros_geometria(vdefObra.nombre), 1);
    graba_malla(9, 'I', {{1, 0.2, 1.0, 1.4, 1.0, 1, 7}, {2, 3.2, 1.5, 3.9, 1.5, 1, 7}});
    mal_patillas_modo = 10, mal_patillas_longitud = 12;
    abre();
    fal_t *lista = nullptr;
    fal_t *b = lee(1, 'I', &lista);
    ASSERT_NE(b, nullptr);
    const mal_busqueda_t q = busqueda('I', ARM_LOSA_MACIZA);
    const mal_seleccion_t sel{-1, -1, {0.3, 1.0}, {0.3, 1.0}, 0};
    mal_modifica_patillas(b, lista, CIERTO, 1, &q, &sel);
    fal_cierra_fichero();
    EXPECT_NEAR(alineacion(1, 'I').at(0).pataI, 0.12, 1e-6);
    EXPECT_NEAR(alineacion(2, 'I').at(0).pataI, 0, 1e-6) << "no stretch at its middle";
    EXPECT_EQ(alineacion(2, 'I').at(0).nAgrupacion, alineacion(1, 'I').at(0).nAgrupacion) << "one grouping";
    EXPECT_NE(alineacion(2, 'I').at(0).nAgrupacion, 0);
    EXPECT_EQ(vdefCambiosArmLos, 2);
}

}  // namespace
