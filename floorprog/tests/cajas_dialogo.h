// cajas_dialogo.h - the dialog engine's boxes answered by key in the tests
// of the load and inclined-beam operations: the texts of the boxes shown,
// each answered with the next key queued (Return when none); a box with an
// edit field (the name box) first gets the next text queued typed into it,
// when there is one, and Return or Escape end it as its buttons do.  Each box is answered once: its dialog function is
// switched off after the answer, so a new box is known even when it takes
// the address of the one before.  Open after the screen is laid out; close
// before it is given back.  Header only.
#pragma once

#include <string>
#include <vector>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "recurgen.h"

inline std::vector<std::string> cajas_mostradas;
inline std::vector<uint16_t> cajas_teclas;
inline std::vector<std::string> cajas_textos;
inline qdlog cajas_ultima = nullptr;   // the box answered last

inline int16_t cajas_respondida(qdlog, qevt) { return 1; }

inline int16_t cajas_responde(qdlog d, qevt)
{
    cajas_ultima = d;
    dlg_SetFuncDlog(d, cajas_respondida);
    std::string texto;
    qitem edicion = nullptr;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        const char *t = di_TextoDeItem(it);
        if (t != nullptr) texto += std::string(t) + "\n";
        if (edicion == nullptr && it->tipo == _EditText) edicion = it;
    }
    cajas_mostradas.push_back(texto);
    if (edicion != nullptr && !cajas_textos.empty()) {
        dlg_SetTextoItem(d, edicion, cajas_textos.front().c_str());
        cajas_textos.erase(cajas_textos.begin());
    }
    const uint16_t tecla = cajas_teclas.empty() ? static_cast<uint16_t>(PLAT_VK_RETURN) : cajas_teclas.front();
    if (!cajas_teclas.empty()) cajas_teclas.erase(cajas_teclas.begin());
    // The edit field keeps Return and Escape for itself: the box is ended
    // as its buttons end it.
    if (edicion != nullptr && (tecla == PLAT_VK_RETURN || tecla == PLAT_VK_ESCAPE))
        dlg_TerminaDlog(tecla == PLAT_VK_RETURN ? 1 : 0);
    else plat_entrada_tecla(tecla);
    return 1;
}
inline BOOL cajas_sin_bloqueo() { return FALSO; }

inline void cajas_abre(void)
{
    res_AbreRecursos(ENTORNO_RECURSOS, 1);
    res_InicRecursos("/usr/VELK/BRALDEN/UNIDIR", 1);
    plat_ventana_pon_gancho_bloqueo(cajas_sin_bloqueo);
    di_PonObservador(cajas_responde, nullptr);
    cajas_mostradas.clear();
    cajas_teclas.clear();
    cajas_textos.clear();
    cajas_ultima = nullptr;
}

inline void cajas_cierra(void)
{
    di_PonObservador(nullptr, nullptr);
    plat_ventana_pon_gancho_bloqueo(nullptr);
    res_ReiniciaModulo();
}
