// Tests of the comparison of the job's reinforcement tables against the
// installed ones: a new job's tables equal the installed ones; a table that
// differs is untied from its installed table in a test run (no question),
// and only the comparisons of its own list see it; the boxes answered by a
// user; the debug dumps.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cajas_obra.h"
#include "obra_fixture.h"
#include "obramat.h"
#include "obramsg.h"
#include "tablasob.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class TablasObra : public PruebaObra {
protected:
    TablasObra() : PruebaObra("tablasob (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        unidad.pon("VELKTEST", "1");   // the difference box answers: keep the job's table
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // Every table of the job and of its beam series.
    std::vector<tabla_armado_t *> tablas()
    {
        datosRes_t *d = &o.datosRes;
        std::vector<tabla_armado_t *> v = {d->tablaPil, d->tablaPantV, d->tablaPantH, d->tablaLosasInf,
                                           d->tablaLosasSup, d->tablaLosasCimInf, d->tablaLosasCimSup,
                                           d->tablaRetiInf, d->tablaRetiSup, d->tablaUniSup, d->tablaAbacosInf,
                                           d->tablaAbacosSup, d->tablaPunz, d->tablaPunzCim};
        for (lista_series_vigas_t *l : {&d->VigasNormales, &d->VigasCimentacion})
            for (uint16_t s = 0; s < l->numSeries; s++)
                for (tabla_armado_t *t : l->serie[s].tabla) v.push_back(t);
        return v;
    }
    static void cambia(tabla_armado_t *t) { t->nombre[0] = t->nombre[0] == 'X' ? 'Y' : 'X'; }
    obra_t o;
};

TEST_F(TablasObra, LasTablasDeUnaObraNuevaSonLasInstaladas)
{
    const std::vector<tabla_armado_t *> antes = tablas();
    ASSERT_EQ(antes.size(), 14u + 2 * SV_NUM_TABLAS);
    EXPECT_FALSE(obra_compara_tablas(&o));
    const std::vector<tabla_armado_t *> despues = tablas();
    EXPECT_EQ(despues, antes);   // no table replaced
    for (tabla_armado_t *t : despues) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->numTabla, 0) << t->nombre;
    }
}

// Every kind names the slot whose table has that kind's record, letter and
// flags: the kinds of the dialogs against the job's slots.
TEST_F(TablasObra, CadaTipoDeTablaTieneSuHueco)
{
    datosRes_t *d = &o.datosRes;
    ASSERT_GE(d->VigasNormales.numSeries, 1);
    ASSERT_GE(d->VigasCimentacion.numSeries, 1);
    tabla_armado_t **esperado[15] = {&d->tablaPil,      &d->tablaPil,         &d->tablaRetiInf,     &d->tablaRetiSup,
                                     &d->tablaUniSup,   &d->tablaAbacosSup,   &d->tablaAbacosInf,   &d->tablaPantH,
                                     &d->tablaPantV,    &d->tablaLosasInf,    &d->tablaLosasCimInf, &d->tablaLosasSup,
                                     &d->tablaLosasCimSup, &d->tablaPunz,     &d->tablaPunzCim};
    for (int k = 0; k < TABLA_ARM_NUM_TIPOS; k++) {
        const uint16_t serie = k < 15 ? USHRT_MAX : 0;
        tabla_armado_t **h = obra_tabla_de_tipo(&o, k, serie);
        ASSERT_NE(h, nullptr) << k;
        if (k < 15) {
            EXPECT_EQ(h, esperado[k]) << k;
        } else {
            serie_vigas_t *s = k % 2 ? &d->VigasNormales.serie[0] : &d->VigasCimentacion.serie[0];
            EXPECT_EQ(h, &s->tabla[(k - 15) / 2]) << k;
        }
        const tab_tipo_arm_t *t = tab_tipo_arm(k);
        ASSERT_NE(*h, nullptr) << k;
        EXPECT_EQ((*h)->clase, t->clase) << k;
        EXPECT_EQ((*h)->tipo, t->tipo) << k;
        EXPECT_EQ((*h)->opciones, t->opciones) << k;
    }
    EXPECT_EQ(TABLA_ARM_PIEL_CIMENTACION, 32);
    EXPECT_EQ(TAB_UNI, 4);
}

TEST_F(TablasObra, CadaTablaCambiadaSeDesligaDeLaInstalada)
{
    // Every table in turn, the very last (foundation skin bars) included.
    const std::vector<tabla_armado_t *> t = tablas();
    for (size_t i = 0; i < t.size(); i++) {
        cambia(t[i]);
        EXPECT_TRUE(obra_compara_tablas(&o)) << i;
        EXPECT_EQ(t[i]->numTabla, TAB_SIN_NUMERO) << i;
        EXPECT_FALSE(obra_compara_tablas(&o)) << i << ": no longer compared";
    }
}

TEST_F(TablasObra, CadaListaDeSeriesSoloComparaLasSuyas)
{
    cambia(o.datosRes.VigasNormales.serie[0].tabla[SV_TABLA_INF]);
    BOOL cambios = FALSO;
    obra_compara_tablas_series(&o, CIERTO, &cambios);   // the other list: untouched
    EXPECT_FALSE(cambios);
    obra_compara_tablas_series(&o, FALSO, &cambios);
    EXPECT_TRUE(cambios);
}

TEST_F(TablasObra, DEBUGTABLASVuelcaAmbasVersiones)
{
    unidad.pon("DEBUGTABLAS", "");
    // The folder there already is no warning (a warning would end a test run).
    std::filesystem::create_directories(unidad.en("tablas"));
    // The job's versions carry the name of their table; the foundation
    // variants come after the normal ones and replace their dumps.
    datosRes_t *d = &o.datosRes;
    auto titula = [](tabla_armado_t *t, const std::string &n) {
        cad_libera(t->nombre);
        t->nombre = cad_duplica(n.c_str());
    };
    titula(d->tablaLosasInf, "losa inferior");
    titula(d->tablaLosasCimInf, "losa inferior de cimentacion");
    titula(d->VigasNormales.serie[0].tabla[SV_TABLA_PIEL], "piel normal");
    titula(d->VigasCimentacion.serie[0].tabla[SV_TABLA_PIEL], "piel cimentacion");
    EXPECT_TRUE(obra_compara_tablas(&o));
    const char *nombres[] = {"pil",   "pantv",  "panth",  "losai",  "losas", "reti",  "rets",
                             "uni",   "abacoi", "abacos", "punz",   "monno", "mones", "viginf",
                             "vscr",  "vssr",   "vscp",   "vssp",   "estr",  "piel"};
    for (const char *n : nombres) {
        for (const char *v : {"fich", "obra"}) {
            const std::filesystem::path f = unidad.en(std::string("tablas/") + n + v);
            ASSERT_TRUE(std::filesystem::exists(f)) << n << v;
            // The text form of the kind: title, diameters, CR LF line ends.
            const std::string t = UnidadPrueba::lee(f);
            EXPECT_NE(t.find("; Numero de diametros\r\n"), std::string::npos) << n << v;
        }
    }
    auto primera = [&](const std::string &f) {
        const std::string t = UnidadPrueba::lee(unidad.en("tablas/" + f));
        return t.substr(0, t.find("\r\n"));
    };
    EXPECT_EQ(primera("losaiobra"), "losa inferior de cimentacion");
    EXPECT_EQ(primera("pielobra"), "piel cimentacion");
    EXPECT_NE(primera("pielfich"), "piel cimentacion");   // the installed version
    EXPECT_EQ(registro(), "");
}

// With the switch set, no folder yet and the column table not compared, the
// first dump finds its folder.
TEST_F(TablasObra, DEBUGTABLASSinCarpetaNiTablaDePilares)
{
    unidad.pon("DEBUGTABLAS", "1");
    o.datosRes.tablaPil->numTabla = TAB_SIN_NUMERO;
    EXPECT_FALSE(obra_compara_tablas(&o));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("tablas/pilfich")));
    EXPECT_TRUE(std::filesystem::exists(unidad.en("tablas/pantvfich")));
    EXPECT_TRUE(std::filesystem::exists(unidad.en("tablas/pielobra")));

    // And a comparison run on its own makes the folder itself.
    std::filesystem::remove_all(unidad.en("tablas"));
    BOOL cambios = FALSO;
    obra_compara_tablas_series(&o, FALSO, &cambios);
    EXPECT_TRUE(std::filesystem::exists(unidad.en("tablas/viginfobra")));
}

// The boxes of the comparison answered as a user would: a script of one
// step a box, each step given the box.
class TablasObraCajas : public TablasObra {
protected:
    void SetUp() override
    {
        TablasObra::SetUp();
        unidad.quita("VELKTEST");
        ventanas_arranca();
        cajas_funcion() = [this](qdlog d) {
            textos.push_back(di_TextoDeItem(dlg_GetItem(d, 1)) != nullptr ? di_TextoDeItem(dlg_GetItem(d, 1)) : "");
            if (guion.empty()) {
                plat_entrada_tecla(PLAT_VK_ESCAPE);
                return;
            }
            auto paso = guion.front();
            guion.erase(guion.begin());
            paso(d);
        };
    }
    void TearDown() override
    {
        ventanas_para();
        TablasObra::TearDown();
    }
    using paso_t = std::function<void(qdlog)>;
    // The difference box: option k (0 save as new, 1 take, 2 keep).
    static paso_t opcion(int k)
    {
        return [k](qdlog d) {
            qitem it = dlg_GetItem(d, (int16_t)(2 + k));
            if (it != nullptr && it->func != nullptr) it->func(d, it, nullptr);
        };
    }
    static paso_t tecla(uint16_t t)
    {
        return [t](qdlog) { plat_entrada_tecla(t); };
    }
    // The name entry: the field holds texto, accepted.
    static paso_t nombre(const std::string &texto)
    {
        return [texto](qdlog d) {
            dlg_SetTextoItem(d, dlg_GetItem(d, 2), texto.c_str());
            plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);
        };
    }
    tabla_armado_t *&inf() { return o.datosRes.VigasNormales.serie[0].tabla[SV_TABLA_INF]; }
    std::string config(int numero) const
    {
        char n[64];
        snprintf(n, sizeof n, "usr/VELK/CONFIG/VINF%02d%02d.N%02d", 1, numero, (int)o.normaHorm);
        return unidad.en(n);
    }
    std::vector<paso_t> guion;
    std::vector<std::string> textos;   // of every box shown, in order
};

TEST_F(TablasObraCajas, RespuestasDeLaCajaDeDiferencias)
{
    enum { DISTINTA, SIN_FICHERO };
    const paso_t ESC = tecla(PLAT_VK_ESCAPE), SI = tecla(PLAT_VK_RETURN);
    struct {
        const char *nombre;
        int situacion;
        std::vector<paso_t> guion;
        int cajas;
        bool cambia, sustituida;
        int numero;          // afterwards; -1 untied
        const char *titulo;  // afterwards; nullptr: the job's changed one
        int grabada;         // installed file written, -1 none
    } casos[] = {
        {"tomar la instalada", DISTINTA, {opcion(1)}, 1, true, true, 0, "", -1},
        {"conservar la de la obra", DISTINTA, {opcion(2)}, 1, true, false, -1, nullptr, -1},
        {"guardar como nueva", DISTINTA, {opcion(0), nombre("Nueva tabla")}, 2, true, false, 1, "Nueva tabla", 1},
        {"nombre anulado: la caja otra vez", DISTINTA, {opcion(0), ESC, opcion(2)}, 3, true, false, -1, nullptr, -1},
        {"caja cerrada: ninguna respuesta", DISTINTA, {ESC}, 1, false, false, 0, nullptr, -1},
        {"titulo con saltos de linea", DISTINTA, {opcion(0), nombre("Linea\r\nrota")}, 2, true, false, 1, "Linearota",
         1},
        {"titulo vacio: el nombre otra vez", DISTINTA, {opcion(0), nombre("   "), nombre("Otra")}, 3, true, false, 1,
         "Otra", 1},
        {"sin fichero, si", SIN_FICHERO, {SI, nombre("Rescatada")}, 2, true, false, 0, "Rescatada", 0},
        {"sin fichero, no", SIN_FICHERO, {ESC}, 1, true, false, -1, nullptr, -1},
        {"sin fichero, si y nombre anulado", SIN_FICHERO, {SI, ESC}, 2, false, false, 0, nullptr, -1},
    };
    const std::string instalada = UnidadPrueba::lee(config(0));
    const std::string titulo_instalado = instalada.substr(0, instalada.find("\r\n"));
    for (auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        obra_libera(&o);
        UnidadPrueba::escribe(config(0), instalada);
        std::filesystem::remove(config(1));
        obra_crea(&o, CIERTO, FALSO);
        cambia(inf());
        const std::string propio = inf()->nombre;
        if (c.situacion == SIN_FICHERO) std::filesystem::remove(config(0));
        tabla_armado_t *antes = inf();
        guion = c.guion;
        textos.clear();
        EXPECT_EQ(obra_compara_tablas(&o) != FALSO, c.cambia);
        EXPECT_EQ((int)textos.size(), c.cajas);
        EXPECT_EQ(inf() != antes, c.sustituida);
        EXPECT_EQ(inf()->numTabla, c.numero < 0 ? TAB_SIN_NUMERO : c.numero);
        EXPECT_EQ(std::string(inf()->nombre), c.titulo == nullptr ? propio : *c.titulo ? c.titulo : titulo_instalado);
        if (c.grabada >= 0) {
            const std::string t = UnidadPrueba::lee(config(c.grabada));
            EXPECT_EQ(t.substr(0, t.find("\r\n") + 2), std::string(c.titulo) + "\r\n");
        }
    }
    // A box closed without an answer asks again at the next opening.
    obra_libera(&o);
    UnidadPrueba::escribe(config(0), instalada);
    obra_crea(&o, CIERTO, FALSO);
    cambia(inf());
    guion = {ESC};
    textos.clear();
    obra_compara_tablas(&o);
    guion = {opcion(2)};
    obra_compara_tablas(&o);
    EXPECT_EQ(textos.size(), 2u);
    EXPECT_EQ(inf()->numTabla, TAB_SIN_NUMERO);
    EXPECT_EQ(registro(), "");
}

TEST_F(TablasObraCajas, NumerosLibresYGrabacionFallida)
{
    const std::string instalada = UnidadPrueba::lee(config(0));
    for (int n = 1; n <= 98; n++) UnidadPrueba::escribe(config(n), instalada);
    cambia(inf());
    guion = {opcion(0), nombre("La ultima")};
    obra_compara_tablas(&o);
    EXPECT_EQ(inf()->numTabla, 99);
    EXPECT_TRUE(std::filesystem::exists(config(99)));

    // All 100 in use: the notice, and the table keeps its number.
    inf()->numTabla = 0;
    cambia(inf());
    guion = {opcion(0), nombre("Sin sitio"), tecla(PLAT_VK_RETURN)};
    textos.clear();
    obra_compara_tablas(&o);
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_NE(textos[2].find("No quedan numeros libres"), std::string::npos) << textos[2];
    EXPECT_EQ(inf()->numTabla, 0);
    EXPECT_STREQ(inf()->nombre, "Sin sitio");

    // A write that fails is said and leaves the number as it was.
    std::filesystem::remove(config(57));
    std::filesystem::create_directories(config(57) + "$");   // no file can be made there
    cambia(inf());
    guion = {opcion(0), nombre("No cabe")};
    plat_caja_reinicia();
    prueba_omite(1);
    obra_compara_tablas(&o);
    EXPECT_EQ(inf()->numTabla, 0);
    EXPECT_FALSE(std::filesystem::exists(config(57)));
    std::string vistos = prueba_cajas();
    for (const std::string &t : textos) vistos += t + "\n";
    EXPECT_NE(vistos.find("No se ha podido grabar la tabla de armado 'No cabe'"), std::string::npos) << vistos;
}

// The whole sequence, every table different, for a job with two normal
// beam series and one foundation series: the boxes come in the order of the
// kinds, the foundation ones with their suffix, one series after the other.
TEST_F(TablasObraCajas, OrdenDeLaSecuencia)
{
    lista_series_vigas_t *l = &o.datosRes.VigasNormales;
    l->serie = (serie_vigas_t *)mem_realloc(l->serie, 2 * sizeof(serie_vigas_t));
    serie_vigas_t *s = &l->serie[1];
    *s = l->serie[0];
    s->descripcion = cad_duplica("Segunda");
    for (material_t *m : {&s->acero_pos_vigas, &s->acero_neg_vigas, &s->acero_montaje_vigas, &s->acero_alma_vigas,
                          &s->acero_estr_vigas})
        if (m->nombre != NULL) m->nombre = cad_duplica(m->nombre);
    obra_crea_tablas_serie_vigas(&o, s, FALSO);
    l->numSeries = 2;
    for (tabla_armado_t *t : tablas()) cambia(t);
    textos.clear();
    guion.assign(tablas().size(), opcion(2));
    obra_compara_tablas(&o);
    std::vector<std::string> esperado;
    auto texto = [](int n, bool cim) {
        char token[16];
        snprintf(token, sizeof token, "#%d#", n);
        char *t = obramsg_texto(token);
        std::string r = t != nullptr ? t : "";
        if (t != nullptr) msg_libera(t);
        if (cim) r += " (cimentacion)";
        return r;
    };
    for (int n : {581, 871, 870}) esperado.push_back(texto(n, false));
    esperado.push_back(texto(586, false));
    esperado.push_back(texto(590, false));
    esperado.push_back(texto(586, true));
    esperado.push_back(texto(590, true));
    for (int n : {592, 593, 594, 606, 607}) esperado.push_back(texto(n, false));
    esperado.push_back(texto(1097, false));
    esperado.push_back(texto(1097, true));
    for (bool cim : {false, false, true})
        for (int n : {595, 596, 599, 600, 601, 602, 603, 783, 1098}) esperado.push_back(texto(n, cim));
    EXPECT_EQ(textos, esperado);
    for (tabla_armado_t *t : tablas()) EXPECT_EQ(t->numTabla, TAB_SIN_NUMERO) << t->nombre;
}

}  // namespace
