// prueba_dialogos_sismo.h - the fixture of the seismic dialogs' tests: the
// job of prueba_obragen.h reached through its access table, a laid-out
// main window, the engine's boxes answered by key (Return when none is
// queued) and the dialogs scripted step by step; the assertion reports are
// answered with Ignore and read back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../../dialog/tests/prueba_guion.h"
#include "../../floorprog/tests/cajas_dialogo.h"
#include "dgefcsgn.h"
#include "dgsismo.h"
#include "plat_caja.h"
#include "herram.h"
#include "popupitm.h"
#include "prueba_acciones.h"
#include "prueba_informes.h"
#include "prueba_obragen.h"
#include "prueba_pantalla_planta.h"
#include "rssismo.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

// The engine's boxes: their texts recorded and each ended at once as
// Escape ends it (its last button; the box is answered once: its function
// is switched off).
// The end result each box gets, in order (0 when none is queued; 1 is the
// first button, a question's yes).
inline std::vector<int16_t> cajas_resultados;
inline int16_t caja_respondida(qdlog, qevt) { return 1; }
inline int16_t caja_responde(qdlog d, qevt)
{
    dlg_SetFuncDlog(d, caja_respondida);
    std::string texto;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        const char *t = di_TextoDeItem(it);
        if (t != nullptr) texto += std::string(t) + "\n";
        else if ((it->tipo == _BotonOK || it->tipo == _BotonCancel || it->tipo == _Boton) && it->text != nullptr)
            texto += "[" + std::string(it->text) + "]";
    }
    cajas_mostradas.push_back(texto);
    int16_t r = 0;
    if (!cajas_resultados.empty()) {
        r = cajas_resultados.front();
        cajas_resultados.erase(cajas_resultados.begin());
    }
    dlg_TerminaDlog(r);
    return 1;
}

class PruebaDialogosSismo : public PruebaAcciones {
protected:
    // The dialog of the job's code through the dispatch, run by the steps.
    int16_t abre(const std::vector<std::function<void()>> &pasos)
    {
        return corre(pasos, [&] {
            return dgsismo_dialogo(tabla_, &calc_, "/LISTADO.TXT", "Obra", "Prueba", FALSO, CIERTO, FALSO, CIERTO);
        });
    }
    // A text of the column-entry catalog, empty when it has none.
    static std::string entpil2(uint16_t n)
    {
        const char *t = msg_texto(ENTPIL2_CATALOGO, n);
        return t != nullptr ? t : "";
    }
    // The marks of the check boxes or radios desde .. hasta, '1' or '0' each.
    static std::string marcas(int16_t desde, int16_t hasta)
    {
        std::string r;
        for (int16_t id = desde; id <= hasta; id++) r += dlg_ItemMarcado(it(id)) ? '1' : '0';
        return r;
    }
    // A library file of the drive written or read whole, byte for byte.
    static void escribe_fichero(const char *ruta, const std::string &bytes)
    {
        vdir_crea_ruta(ruta, FALSO);
        FILE *f = lc_fopen(ruta, "wb", "prueba", __LINE__);
        if (!bytes.empty()) lc_fwrite(bytes.data(), 1, bytes.size(), f, "prueba", __LINE__);
        lc_fclose(f);
    }
    static std::string lee_fichero(const char *ruta)
    {
        FILE *f = lc_fopen(ruta, "rb", "prueba", __LINE__);
        std::string r;
        int ch;
        while ((ch = fgetc(f)) != EOF) r.push_back((char)ch);
        lc_fclose(f);
        return r;
    }
    pantalla_planta_t pantalla_;
    Obra *obra_ = nullptr;
    obraGen *tabla_ = nullptr;
    datosCalc_t calc_{};

    void SetUp() override
    {
        PruebaAcciones::SetUp();
        obra_ = new Obra(2, 3);
        tabla_ = tabla(obra_);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        di_PonObservador(caja_responde, nullptr);
        cajas_resultados.clear();
        plat_caja_reinicia();
        prueba_omite(40);
        rssismo_pon_dialogo_efectos(nullptr);
    }
    void TearDown() override
    {
        rssismo_pon_dialogo_efectos(dgefcsgn_dialogo);   // the slot as the program has it
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        plat_caja_reinicia();
        mem_free(tabla_);
        delete obra_;
        PruebaAcciones::TearDown();
    }
    datsismo_t *sismo() { return obra_->sismo; }

    // Runs fn (which opens a dialog) with the steps scripted.
    static int16_t corre(const std::vector<std::function<void()>> &pasos, const std::function<int16_t()> &fn)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (const auto &p : pasos) guion.paso(p);
        const int16_t r = fn();
        guion.quita();
        return r;
    }

    // Items of the running dialog and what a user does with them.
    static qdlog dlg() { return dlg_GetDlogPtr(); }
    static qitem it(int16_t id) { return dlg_GetItem(dlg(), id); }
    static void escribe(int16_t id, const char *texto)
    {
        dlg_SetTextoItem(dlg(), it(id), texto);
        it(id)->func(dlg(), it(id), nullptr);
    }
    static void elige(int16_t id, int16_t k)
    {
        pop_SetSeleccion(dlg(), id, k);
        it(id)->func(dlg(), it(id), nullptr);
    }
    static void pulsa(int16_t id) { it(id)->func(dlg(), it(id), nullptr); }
    static std::string texto(int16_t id)
    {
        const char *t = dlg_GetTextoItem(it(id));
        return t != nullptr ? t : "";
    }
    static dgsismo_datos_t *datos() { return (dgsismo_datos_t *)dlg_GetDatosExtraDlog(dlg()); }

    // The boxes of the engine shown with a text holding t.
    static int cajas_con(const std::string &t)
    {
        int k = 0;
        for (const std::string &c : cajas_mostradas)
            if (c.find(t) != std::string::npos) k++;
        return k;
    }
    // The assertion reports shown naming t.
    static int informes_con(const std::string &t)
    {
        int k = 0;
        for (int i = 0; i < plat_caja_num_mostradas(); i++)
            if (std::string(plat_caja_mostrada(i)->texto).find(t) != std::string::npos) k++;
        return k;
    }
    static std::string sismo_texto(uint16_t n)
    {
        const char *t = msg_texto(SISMO_CATALOGO, n);
        return t != nullptr ? t : "";
    }

    // The stored form of a record, to compare records field by field.
    static std::string bytes(const datsismo_t *s)
    {
        FILE *fp = lc_fopen("/SISMO.CMP", "wb", "prueba", __LINE__);
        datsismo_graba(s, fp);
        lc_fclose(fp);
        FILE *lf = lc_fopen("/SISMO.CMP", "rb", "prueba", __LINE__);
        std::string r;
        int c;
        while ((c = fgetc(lf)) != EOF) r.push_back((char)c);
        lc_fclose(lf);
        return r;
    }
};

}  // namespace
