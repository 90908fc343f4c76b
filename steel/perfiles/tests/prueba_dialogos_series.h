// prueba_dialogos_series.h - what the tests of the series and library
// dialogs share: the dialog engine's screen and drive, series built from
// the default profiles of their types, libraries written into the drive's
// configuration folder, the boxes answered one by one from a queue, and the
// steps a test gives the dialogs it opens.  Header only.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "bibperf.h"
#include "convers.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "escalas.h"
#include "genusfon.h"
#include "perdefec.h"
#include "prueba_dialogo.h"
#include "prueba_fuentes.h"
#include "prueba_guion.h"
#include "serperf.h"

// The boxes shown (their texts) and the answers queued for them; a box
// without an answer queued takes its first button.
inline std::vector<std::string> series_cajas;
inline std::deque<std::function<void(qdlog)>> series_respuestas;

inline int16_t series_caja_respondida(qdlog, qevt) { return 1; }
inline int16_t series_caja_responde(qdlog d, qevt)
{
    dlg_SetFuncDlog(d, series_caja_respondida);
    std::string texto;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        const char *t = di_TextoDeItem(it);
        if (t != nullptr) texto += std::string(t) + "\n";
        else if (it->tipo == _RadioBoton && it->text != nullptr) texto += std::string("( ) ") + it->text + "\n";
    }
    series_cajas.push_back(texto);
    std::function<void(qdlog)> r;
    if (!series_respuestas.empty()) {
        r = std::move(series_respuestas.front());
        series_respuestas.pop_front();
    }
    if (r) r(d);
    else dlg_TerminaDlog(1);
    return 1;
}

class DialogosSeries : public PruebaDialogo {
protected:
    GuionPrueba guion_;
    std::vector<GuionPrueba::paso_t> pasos_;

    static BOOL sin_bloqueo() { return FALSO; }
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        esc_Inicializa();   // the screen scales the plan items draw with
        Internacional.sistema_unidades = 1;   // the listings' units
        conv_carga_textos();
        prueba_instala_fuentes(unidad.actual());   // the dimension texts of the profile drawings
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        di_PonObservador(series_caja_responde, nullptr);
        series_cajas.clear();
        series_respuestas.clear();
        bibperf_reinicia_avisos();
    }
    void TearDown() override
    {
        guion_.quita();
        di_PonObservador(nullptr, nullptr);
        plat_ventana_pon_gancho_bloqueo(nullptr);
        series_respuestas.clear();
        conv_libera_textos();
        gen_Termina();   // the glyph files are on this test's drive
        esc_Libera();
        PruebaDialogo::TearDown();
    }

    // f run with the steps queued so far taken while its dialogs turn.
    template <class F> void con_pasos(F f)
    {
        guion_.instala(principal);
        for (auto &p : pasos_) guion_.paso(std::move(p));
        pasos_.clear();
        f();
        guion_.quita();
    }
    void paso(GuionPrueba::paso_t p) { pasos_.push_back(std::move(p)); }
    // A step that accepts (1) or cancels (0) the dialog open then.
    void termina(int16_t r) { paso([r] { dlg_TerminaDlog(r); }); }
    // A step that types texts into the fields of the open dialog, each
    // handed to its item function.
    void teclea(std::vector<std::pair<int16_t, std::string>> campos)
    {
        paso([campos] {
            qdlog d = dlg_GetDlogPtr();
            for (const auto &[id, t] : campos) {
                qitem it = dlg_GetItem(d, id);
                dlg_SetTextoItem(d, it, t.c_str());
                if (it->func != nullptr) it->func(d, it, nullptr);
            }
        });
    }
    // A step that presses a button of the open dialog through its item function.
    void pulsa(int16_t id, dlg_func_item_t f)
    {
        paso([id, f] {
            qdlog d = dlg_GetDlogPtr();
            f(d, dlg_GetItem(d, id), nullptr);
        });
    }

    // Box answers: the button of index k; the radio option k then accept;
    // a text typed then accept; closed without an answer.
    static void responde_boton(int k)
    {
        series_respuestas.push_back([k](qdlog d) {
            std::vector<qitem> b;
            for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
                if (it->tipo == _BotonOK || it->tipo == _BotonCancel || it->tipo == _Boton) b.push_back(it);
            // ended at once, as the button would end it
            if ((size_t)k >= b.size() || b[(size_t)k]->tipo == _BotonCancel) dlg_TerminaDlog(0);
            else if (b[(size_t)k]->tipo == _BotonOK) dlg_TerminaDlog(1);
            else b[(size_t)k]->func(d, b[(size_t)k], nullptr);
        });
    }
    static void responde_si() { responde_boton(0); }
    static void responde_no() { responde_boton(1); }
    static void responde_radio(int k)
    {
        series_respuestas.push_back([k](qdlog d) {
            int i = 0;
            for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
                if (it->tipo == _RadioBoton && i++ == k) dlg_MarcaRadio(d, it);
            dlg_TerminaDlog(1);
        });
    }
    static void responde_texto(const std::string &t)
    {
        series_respuestas.push_back([t](qdlog d) {
            for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
                if (it->tipo == _EditText) {
                    dlg_SetTextoItem(d, it, t.c_str());
                    break;
                }
            dlg_TerminaDlog(1);
        });
    }
    static void responde_cierra()
    {
        series_respuestas.push_back([](qdlog) { dlg_TerminaDlog(0); });
    }
    // Whether a box showed a text containing t.
    static bool mostrado(const std::string &t)
    {
        for (const std::string &c : series_cajas)
            if (c.find(t) != std::string::npos) return true;
        return false;
    }
    static std::string catalogo(uint16_t n) { return msg_texto(PERFIL2_CATALOGO, n); }
};

// A series of a type whose profiles are the type's default profile under
// the names given.
inline serie_t *serie_de_prueba(uint16_t tipo, const char *nombre, std::vector<std::string> perfiles)
{
    serie_t *s = serperf_crea(nombre, "", tipo);
    array_t *datos = NULL, *def = NULL;
    perdefec_perfil_por_defecto(tipo, &datos, &def);
    for (const std::string &p : perfiles) serperf_anyade_perfil(s, p.c_str(), datos, def);
    arr_Destruir(datos);
    arr_Destruir(def);
    return s;
}

inline array_t *series_de_prueba(std::vector<serie_t *> series)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    for (serie_t *s : series) arr_AnyadirPuntero(a, s);
    return a;
}

// The names of the series of an array, and of each one's profiles, for
// comparing arrays before and after.
inline std::vector<std::string> resumen(const array_t *a)
{
    std::vector<std::string> r;
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) {
        const serie_t *s = (const serie_t *)arr_GetPuntero(a, i);
        std::string t = std::string(s->nombre) + "(" + std::to_string(s->tipo_perfil) + "):";
        for (uint16_t p = 0; p < serperf_num_perfiles(s); p++) t += std::string(" ") + serperf_nombre_perfil(s, p);
        r.push_back(t);
    }
    return r;
}

// A library written into the configuration folder.
inline void biblioteca_de_prueba(const char *base, const char *nombre, std::vector<serie_t *> series,
                                 BOOL solo_lectura = FALSO)
{
    array_t *a = series_de_prueba(series);
    biblioteca_t *b = bibperf_crea_con_acceso(nombre, "Descripcion", a, solo_lectura);
    bibperf_graba(b, base);
    bibperf_libera(b);
    serperf_libera_series(&a);
}
