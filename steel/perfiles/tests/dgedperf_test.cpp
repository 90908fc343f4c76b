// The profile dialog driven by scripted steps on a headless screen: names
// refused and kept, new profiles in empty and filled series, dimensions
// edited in place (rounded, refused when not a number or against the
// type's rules), properties entered or computed, and the rows each type shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "convers.h"
#include "defperf.h"
#include "dgedperf.h"
#include "dibperf.h"
#include "dlginfo.h"
#include "errperf.h"
#include "genusfon.h"
#include "mui.h"
#include "perdefec.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "prueba_miembros.h"
#include "prueba_pantalla_planta.h"
#include "serperf.h"
#include "velkconf.h"
#include "velkmsg.h"

namespace {

// The texts of the boxes shown, each answered with Enter at its first event.
std::vector<std::string> s_cajas;
qdlog s_caja = nullptr;
int16_t responde(qdlog d, qevt)
{
    if (d == s_caja) return 1;
    s_caja = d;
    std::string t;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        const char *x = di_TextoDeItem(it);
        if (x == nullptr && it->tipo == _TextoEstatico) x = it->text;
        if (x != nullptr) t += x;
    }
    s_cajas.push_back(t);
    plat_entrada_tecla(PLAT_VK_RETURN);
    return 1;
}
BOOL sin_bloqueo() { return FALSO; }

qdlog dialogo() { return dlg_GetDlogPtr(); }
qitem item(int16_t id) { return dlg_GetItem(dialogo(), id); }
bool es_caja_edicion(qdlog d) { return d != nullptr && d->titulo != nullptr && std::string(d->titulo) == "~"; }

// What a user does in the running dialog.
void teclea(int16_t id, const char *texto)
{
    qitem it = item(id);
    dlg_SetTextoItem(dialogo(), it, texto);
    it->func(dialogo(), it, nullptr);
}
void marca(int16_t id, BOOL si)
{
    qitem it = item(id);
    dlg_MarcaItem(it, si);
    it->func(dialogo(), it, nullptr);
}
void acepta() { dlg_TerminaDlog(1); }
// A text confirmed in the in-place editor.
void escribe_en_caja(const char *texto)
{
    qdlog d = dialogo();
    ASSERT_TRUE(es_caja_edicion(d));
    dlg_SetTextoItem(d, d->primerItem, texto);
    plat_entrada_tecla(PLAT_VK_RETURN);
}
// A drawing point in dialog pixels (rows from the top) at the current scale.
void en_pixels(double *x, double *y)
{
    e0_PuntoAPixels(x, y);
    *x = (double)std::lround(*x);
    *y = (double)(d_YSIZE() - 1 - std::lround(*y));
}
// The middle of the reference line of datum tipo_dato's item.
void punto_de_cota(uint16_t tipo, const array_t *datos, int tipo_dato, double *x, double *y)
{
    array_t *cotas = dibperf_cotas_perfil(tipo, datos);
    const cota_t *c = static_cast<const cota_t *>(arr_GetPuntero(cotas, defperf_indice_tipo_dato_real(tipo, tipo_dato)));
    double x1 = 0., y1 = 0., x2 = 0., y2 = 0.;
    if (c != nullptr) dibperf_segmento_referencia(c, &x1, &y1, &x2, &y2);
    arr_DestruirPunteros(cotas, dibperf_libera_cota);
    *x = (x1 + x2) / 2.;
    *y = (y1 + y2) / 2.;
}
// A click on the preview at the reference line of datum tipo_dato's item
// for that profile.
void pulsa_cota(uint16_t tipo, const array_t *datos, int tipo_dato)
{
    double x, y;
    punto_de_cota(tipo, datos, tipo_dato, &x, &y);
    qitem vista = item(DGEDPERF_IT_VISTA);
    mui_t *ui = mui_Busca(vista);
    ASSERT_NE(ui, nullptr);
    mui_estado_t g;
    mui_ActivaEscala(ui, &g);
    en_pixels(&x, &y);
    mui_RestauraEscala(vplan_salida_pantalla_actual(), &g);
    evento_t e{};
    e.posicion = uint32_t(uint16_t(x)) | (uint32_t(uint16_t(y)) << 16);
    e.boton = '1';
    e.tipo = _EVT_MOUSE;
    vista->func(dialogo(), vista, &e);
}

class DialogoPerfil : public PruebaRegistro {
protected:
    GuionPrueba guion;
    pantalla_planta_t pantalla{};
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        prueba_instala_fuentes(unidad.actual());
        conf_lee_internacional(NULL);
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);   // the boxes' set, as a program starts
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        guion.instala(bucle_GetVentanaPrincipal());
        di_PonObservador(responde, nullptr);
        s_cajas.clear();
        s_caja = nullptr;
    }
    void TearDown() override
    {
        di_PonObservador(nullptr, nullptr);
        guion.quita();
        res_ReiniciaModulo();
        pantalla_planta_cierra(&pantalla);
        gen_Termina();   // the glyph files are on this test's drive
        conv_libera_textos();
        PruebaRegistro::TearDown();
    }
    // A series of type tipo with profiles "P0".."Pn-1", all the default profile.
    static serie_t *serie(uint16_t tipo, uint16_t n)
    {
        serie_t *s = serperf_crea("Serie", "", tipo);
        array_t *datos = NULL, *def = NULL;
        perdefec_perfil_por_defecto(tipo, &datos, &def);
        for (uint16_t i = 0; i < n; i++) serperf_anyade_perfil(s, ("P" + std::to_string(i)).c_str(), datos, def);
        arr_Destruir(datos);
        arr_Destruir(def);
        return s;
    }
    static std::vector<std::string> nombres(const serie_t *s)
    {
        std::vector<std::string> r;
        for (uint16_t i = 0; i < serperf_num_perfiles(s); i++) r.push_back(serperf_nombre_perfil(s, i));
        return r;
    }
    static bool hay_caja(const std::string &texto)
    {
        for (const std::string &c : s_cajas)
            if (c.find(texto) != std::string::npos) return true;
        return false;
    }
    // Profile 0 of the series edited: a click on datum tipo_dato of the
    // drawing of d, the text malo refused with one box showing the text of
    // rule `codigo`, then `despues` typed (NULL: the editor left with Escape)
    // and the dialog accepted.  Whether the editor stayed open after malo.
    bool rechaza(serie_t *s, const array_t *d, int tipo_dato, const std::string &malo, int codigo,
                 const char *despues)
    {
        bool abierta = false;
        const uint16_t t = s->tipo_perfil;
        guion.paso([t, d, tipo_dato] { pulsa_cota(t, d, tipo_dato); });
        guion.paso([malo] { escribe_en_caja(malo.c_str()); });
        guion.paso([] {});   // the box answered
        guion.paso([&abierta, despues] {
            abierta = es_caja_edicion(dialogo());
            if (despues != nullptr) escribe_en_caja(despues);
            else plat_entrada_tecla(PLAT_VK_ESCAPE);
        });
        guion.paso([] { acepta(); });
        dgedperf_edita_perfil(s, 0, nullptr);
        EXPECT_EQ(s_cajas.size(), 1u);
        EXPECT_TRUE(hay_caja(errperf_texto_error(codigo))) << (s_cajas.empty() ? "" : s_cajas[0]);
        return abierta;
    }
};

// Profile 3 given the name of profile 5 is refused with text 60 and the
// dialog stays; its own name is then accepted.
TEST_F(DialogoPerfil, UnNombreDeLaSerieSeRechazaYElPropioNo)
{
    serie_t *s = serie(DEFPERF_DOBLETE_LAMINADA, 6);
    std::string visto;
    guion.paso([&] {
        visto = dlg_GetTextoItem(item(DGEDPERF_IT_NOMBRE));
        teclea(DGEDPERF_IT_NOMBRE, "P5");
        acepta();
    });
    guion.paso([] {});   // the box answered
    guion.paso([&] {
        EXPECT_FALSE(es_caja_edicion(dialogo()));
        EXPECT_NE(item(DGEDPERF_IT_NOMBRE), nullptr) << "the dialog stays open";
        teclea(DGEDPERF_IT_NOMBRE, "P3");
        acepta();
    });
    BOOL cambiado = FALSO;
    dgedperf_edita_perfil(s, 3, &cambiado);
    EXPECT_EQ(visto, "P3");
    EXPECT_TRUE(cambiado);
    EXPECT_TRUE(hay_caja(msg_texto(PERFIL2_CATALOGO, 60)));
    EXPECT_EQ(s_cajas.size(), 1u);
    EXPECT_EQ(nombres(s), (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4", "P5"}));
    // Cancelled: nothing changes.
    guion.paso([] {
        teclea(DGEDPERF_IT_NOMBRE, "Otro");
        dlg_TerminaDlog(0);
    });
    dgedperf_edita_perfil(s, 3, &cambiado);
    EXPECT_FALSE(cambiado);
    EXPECT_EQ(nombres(s)[3], "P3");
    serperf_libera(s);
}

// A new profile in an empty series starts as "---" with the type's default
// data; in a filled one as a copy of the profile before, whose name is taken.
TEST_F(DialogoPerfil, UnPerfilNuevoEnUnaSerieVaciaYEnUnaConPerfiles)
{
    const uint16_t t = DEFPERF_CANAL_SIMPLE_CONFORMADO;
    serie_t *vacia = serie(t, 0);
    std::string visto;
    guion.paso([&] {
        visto = dlg_GetTextoItem(item(DGEDPERF_IT_NOMBRE));
        acepta();
    });
    BOOL cambiado = FALSO;
    dgedperf_nuevo_perfil(vacia, 0, &cambiado);
    EXPECT_TRUE(cambiado);
    EXPECT_EQ(visto, "---");
    ASSERT_EQ(nombres(vacia), (std::vector<std::string>{"---"}));
    array_t *defecto = datos_por_defecto(t);
    for (uint16_t i = 0; i < arr_GetNumElementos(defecto); i++)
        EXPECT_DOUBLE_EQ(serperf_dato_real(vacia, 0, i), arr_GetDouble(defecto, i));

    serie_t *llena = serie(t, 2);
    arr_SetDouble(llena->datos_reales, 0, 0.2);   // h of P0
    guion.paso([&] {
        visto = dlg_GetTextoItem(item(DGEDPERF_IT_NOMBRE));
        acepta();   // P0 is taken
    });
    guion.paso([] {});   // the box answered
    guion.paso([] {
        teclea(DGEDPERF_IT_NOMBRE, "P9");
        acepta();
    });
    dgedperf_nuevo_perfil(llena, 1, &cambiado);
    EXPECT_TRUE(cambiado);
    EXPECT_EQ(visto, "P0");
    EXPECT_TRUE(hay_caja(msg_texto(PERFIL2_CATALOGO, 60)));
    EXPECT_EQ(nombres(llena), (std::vector<std::string>{"P0", "P9", "P1"}));
    EXPECT_DOUBLE_EQ(serperf_dato_real(llena, 1, 0), 0.2);
    arr_Destruir(defecto);
    serperf_libera(vacia);
    serperf_libera(llena);
}

// A click on h opens the editor: text that is no number keeps it open,
// 123.456 mm is stored as 123.5 mm.
TEST_F(DialogoPerfil, UnaCotaSeEditaEnSuLineaYSeRedondea)
{
    const uint16_t t = DEFPERF_CANAL_SIMPLE_CONFORMADO;
    serie_t *s = serie(t, 1);
    array_t *d = datos_por_defecto(t);
    bool sigue_abierta = false;
    guion.paso([&] { pulsa_cota(t, d, DATPERF_CANTO); });
    guion.paso([] { escribe_en_caja("abc"); });
    guion.paso([&] {
        sigue_abierta = es_caja_edicion(dialogo());
        escribe_en_caja("123.456");
    });
    guion.paso([] {
        EXPECT_FALSE(es_caja_edicion(dialogo()));
        acepta();
    });
    BOOL cambiado = FALSO;
    dgedperf_edita_perfil(s, 0, &cambiado);
    EXPECT_TRUE(sigue_abierta);
    EXPECT_TRUE(cambiado);
    EXPECT_NEAR(serperf_dato_real(s, 0, defperf_indice_tipo_dato_real(t, DATPERF_CANTO)), 0.1235, 1e-12);
    EXPECT_TRUE(s_cajas.empty());
    arr_Destruir(d);
    serperf_libera(s);
}

// A web as wide as the flange is refused with the rule's text, the old
// value kept; the flagged properties follow an accepted dimension.
TEST_F(DialogoPerfil, UnaCotaQueRompeLasReglasSeRechaza)
{
    const uint16_t t = DEFPERF_DOBLETE_LAMINADA;
    serie_t *s = serie(t, 1);
    array_t *d = datos_por_defecto(t);
    const uint16_t ie = defperf_indice_tipo_dato_real(t, DATPERF_ESPESOR_ALMA);
    const double e_antes = arr_GetDouble(d, ie);
    const double b = defperf_valor_dato_real(t, d, DATPERF_ANCHO_ALA);
    array_t *mala = arr_Copiar(d);
    arr_SetDouble(mala, ie, b);
    const int codigo = errperf_cod_error_revision_cotas(t, mala);
    ASSERT_NE(codigo, 0);
    arr_Destruir(mala);
    char ancho[32];
    snprintf(ancho, sizeof ancho, "%g", b * 1000.);
    EXPECT_TRUE(rechaza(s, d, DATPERF_ESPESOR_ALMA, ancho, codigo, nullptr));
    EXPECT_DOUBLE_EQ(serperf_dato_real(s, 0, ie), e_antes);

    // A thicker web that the rules allow: the area follows it.
    const uint16_t ia = defperf_indice_tipo_dato_real(t, DATPERF_AREA);
    const double area_antes = serperf_dato_real(s, 0, ia);
    guion.paso([&] { pulsa_cota(t, d, DATPERF_ESPESOR_ALMA); });
    guion.paso([&] {
        char v[32];
        snprintf(v, sizeof v, "%g", e_antes * 1000. + 1.);
        escribe_en_caja(v);
    });
    guion.paso([] { acepta(); });
    BOOL cambiado = FALSO;
    dgedperf_edita_perfil(s, 0, &cambiado);
    EXPECT_TRUE(cambiado);
    EXPECT_NEAR(serperf_dato_real(s, 0, ie), e_antes + 0.001, 1e-9);
    EXPECT_GT(serperf_dato_real(s, 0, ia), area_antes);
    arr_Destruir(d);
    serperf_libera(s);
}

// A dimension that passes the rules as typed but not as stored (rounded to
// 0.1 mm) is refused: 9999.99 mm of depth lies within the 10 m a profile may
// measure, the 10000 mm it rounds to does not.
TEST_F(DialogoPerfil, UnaCotaSeCompruebaComoSeGuarda)
{
    const uint16_t t = DEFPERF_DOBLETE_ARMADA;
    serie_t *s = serie(t, 1);
    array_t *d = arr_Copiar(s->datos_reales);
    const uint16_t ih = defperf_indice_tipo_dato_real(t, DATPERF_CANTO);
    array_t *prueba = arr_Copiar(d);
    arr_SetDouble(prueba, ih, 10.0);
    const int codigo = errperf_cod_error_revision_cotas(t, prueba);
    ASSERT_NE(codigo, 0);
    arr_SetDouble(prueba, ih, 9.99999);
    ASSERT_EQ(errperf_cod_error_revision_cotas(t, prueba), 0) << "as typed it passes";
    arr_Destruir(prueba);
    EXPECT_TRUE(rechaza(s, d, DATPERF_CANTO, "9999.99", codigo, "9999.9"));
    EXPECT_NEAR(serperf_dato_real(s, 0, ih), 9.9999, 1e-9);
    EXPECT_TRUE(registro().empty());
    arr_Destruir(d);
    serperf_libera(s);
}

// The dimension editor alone, on a plan view of another dialog: the datum
// nearest the click is edited in the caller's data.
TEST_F(DialogoPerfil, ElEditorDeCotasSinElDialogo)
{
    const uint16_t t = DEFPERF_CANAL_SIMPLE_CONFORMADO;
    serie_t *s = serie(t, 1);
    array_t *propios = datos_por_defecto(t);
    guion.paso([&] {
        mui_t *ui = mui_Busca(item(DGEDPERF_IT_VISTA));
        ASSERT_NE(ui, nullptr);
        mui_estado_t g;
        mui_ActivaEscala(ui, &g);
        double x, y;
        punto_de_cota(t, propios, DATPERF_ANCHO_ALA, &x, &y);
        en_pixels(&x, &y);
        dgedperf_edita_cota(x, y, t, propios, 0);
        mui_RestauraEscala(vplan_salida_pantalla_actual(), &g);
        dlg_TerminaDlog(0);
    });
    guion.paso([] { escribe_en_caja("77.77"); });
    dgedperf_edita_perfil(s, 0, nullptr);
    EXPECT_NEAR(defperf_valor_dato_real(t, propios, DATPERF_ANCHO_ALA), 0.0778, 1e-12);
    array_t *defecto = datos_por_defecto(t);
    EXPECT_DOUBLE_EQ(serperf_dato_real(s, 0, defperf_indice_tipo_dato_real(t, DATPERF_ANCHO_ALA)),
                     defperf_valor_dato_real(t, defecto, DATPERF_ANCHO_ALA)) << "the series untouched";
    arr_Destruir(defecto);
    // A type with computed data has its own dialog.
    ignora_informes(1);
    dgedperf_edita_cota(0., 0., DEFPERF_DOBLETE_LAMINADA, propios, 0);
    EXPECT_EQ(informes("!defperf_tiene_datos_definibles_por_defecto(tipo_perfil)"), 1);
    arr_Destruir(propios);
    serperf_libera(s);
}

// Izz of an LL: entered, then cleared (computed at once, field disabled),
// then marked again (the computed value stays as the entered one).
TEST_F(DialogoPerfil, LaInerciaDeUnAngularSeEscribeOSeCalcula)
{
    const uint16_t t = DEFPERF_ANGULAR_LAMINADO;
    serie_t *s = serie(t, 1);
    const uint16_t iz = defperf_indice_tipo_dato_real(t, DATPERF_INERCIA_Z);
    int fila = -1;
    for (uint16_t i = 0, k = 0; i <= iz; i++)
        if (defperf_admite_valor_real_por_defecto_indice(t, i)) fila = k++;
    ASSERT_EQ(fila, 2);
    const int16_t caja = (int16_t)(DGEDPERF_IT_MARCAS + fila), campo = (int16_t)(DGEDPERF_IT_VALORES + fila);
    std::string calculado, tras_limpiar, tras_marcar;
    bool habilitado_limpio = true, habilitado_marcado = false;
    guion.paso([&] {
        calculado = dlg_GetTextoItem(item(campo));
        EXPECT_FALSE(dlg_ItemMarcado(item(caja)));
        marca(caja, CIERTO);
        teclea(campo, "99");
        EXPECT_EQ(std::string(dlg_GetTextoItem(item(campo))), "99");
        marca(caja, FALSO);
        tras_limpiar = dlg_GetTextoItem(item(campo));
        habilitado_limpio = (item(campo)->flags & ITEM_HABILITADO) != 0;
        marca(caja, CIERTO);
        tras_marcar = dlg_GetTextoItem(item(campo));
        habilitado_marcado = (item(campo)->flags & ITEM_HABILITADO) != 0;
        acepta();
    });
    BOOL cambiado = FALSO;
    const double antes = serperf_dato_real(s, 0, iz);
    dgedperf_edita_perfil(s, 0, &cambiado);
    EXPECT_TRUE(cambiado);
    EXPECT_EQ(tras_limpiar, calculado);
    EXPECT_EQ(tras_marcar, calculado);
    EXPECT_FALSE(habilitado_limpio);
    EXPECT_TRUE(habilitado_marcado);
    EXPECT_DOUBLE_EQ(serperf_dato_real(s, 0, iz), antes);
    EXPECT_FALSE(arr_GetBOOL(s->definidos_por_defecto, iz)) << "entered now";
    EXPECT_TRUE(s_cajas.empty());
    serperf_libera(s);
}

// The rows each type shows: none (nor the help) without computed data, all
// eleven for an LL, seven for an IL; the help's box; the value texts.
TEST_F(DialogoPerfil, LasFilasQueMuestraCadaTipo)
{
    struct Caso {
        uint16_t tipo;
        int filas;
    };
    for (const Caso &c : {Caso{DEFPERF_CANAL_SIMPLE_CONFORMADO, 0}, Caso{DEFPERF_ANGULAR_LAMINADO, 11},
                          Caso{DEFPERF_DOBLETE_LAMINADA, 7}}) {
        serie_t *s = serie(c.tipo, 1);
        std::vector<bool> marcas, valores;
        bool ayuda = false;
        guion.paso([&] {
            for (int k = 0; k < DGEDPERF_NUM_CAMPOS; k++) {
                marcas.push_back(dlg_ItemVisible(item((int16_t)(DGEDPERF_IT_MARCAS + k))));
                valores.push_back(dlg_ItemVisible(item((int16_t)(DGEDPERF_IT_VALORES + k))));
            }
            ayuda = dlg_ItemVisible(item(DGEDPERF_IT_AYUDA));
            if (ayuda) {
                qitem it = item(DGEDPERF_IT_AYUDA);
                it->func(dialogo(), it, nullptr);   // its box, answered
            }
            dlg_TerminaDlog(0);
        });
        dgedperf_edita_perfil(s, 0, nullptr);
        ASSERT_EQ(marcas.size(), (size_t)DGEDPERF_NUM_CAMPOS) << c.tipo;
        for (int k = 0; k < DGEDPERF_NUM_CAMPOS; k++) {
            EXPECT_EQ(marcas[k], k < c.filas) << c.tipo << " " << k;
            EXPECT_EQ(valores[k], k < c.filas) << c.tipo << " " << k;
        }
        EXPECT_EQ(ayuda, c.filas > 0) << c.tipo;
        EXPECT_EQ(hay_caja(msg_texto(PERFIL2_CATALOGO, 126)), c.filas > 0) << c.tipo;
        s_cajas.clear();
        s_caja = nullptr;
        serperf_libera(s);
    }
    char texto[16];
    struct Valor {
        double v;
        const char *texto;
    };
    for (const Valor &v : {Valor{1e-12, "0"}, Valor{0.00125, "12.5"}, Valor{0.001, "10"}, Valor{12345678.9, "1.23e+11"}}) {
        dgedperf_texto_valor(DATPERF_AREA, v.v, texto, sizeof texto);   // m2 shown in cm2
        EXPECT_STREQ(texto, v.texto) << v.v;
    }
}

}  // namespace
