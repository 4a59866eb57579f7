/*
 * Polls the preference store every frame and turns a stretch of unsaved changes into one notice
 * and timed retries.
 */
#include "game/startup/StoreWatch.h"

#include "engine/core/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/TypeBuilder.h"
#include "game/popups/NoticeToast.h"

namespace partida {

void StoreWatch::Describe(TypeBuilder<StoreWatch>& type) {
    type.Field("notice", &StoreWatch::notice_);
}

void StoreWatch::OnFrame(float deltaSeconds) {
    PreferenceStore& prefs = Platform::Current().Prefs();
    if (!prefs.HasUnsavedChanges()) {
        told_ = false;
        sinceRetry_ = 0.0f;
        return;
    }
    if (!told_) {
        told_ = true;
        if (NoticeToast* notice = notice_.Get()) notice->ShowKey(kNoticeKey);
    }
    // Time counts only while changes are unsaved, so the first retry comes about 5 s after they
    // are noticed.
    sinceRetry_ += deltaSeconds;
    if (sinceRetry_ < kRetrySeconds) return;
    sinceRetry_ = 0.0f;
    prefs.Retry();
}

} // namespace partida
